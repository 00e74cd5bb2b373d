#include "programming/form4.h"

#include "shared/variabili_liste.h"
#include "shared/variabili_progetto.h"
#include "shell/form3.h"

KORVO_REGISTER_FORM(Form4)

namespace {
QString caption() {
  using namespace VARIABILI;
  return "Projet  " + NOME_PROGETTO + "    moduli presenti  " + QString::number(NUM_MODULI);
}
}  // namespace

Form4::Form4() : PlaceholderForm("Form4", caption) {}

void Form4::Form_Load() {
  PlaceholderForm::Form_Load();
  if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Hide();
}
