/*
 * Registers TAPP as a placeholder form that reads INTESTAZIONE_PROGETTO through a callback, not a
 * fixed copy.
 */
#include "wizards/tapp.h"

#include "shared/variabili_pagina.h"

KORVO_REGISTER_FORM(TAPP)

TAPP::TAPP() : PlaceholderForm("TAPP", [] { return VARIABILI::INTESTAZIONE_PROGETTO; }) {}
