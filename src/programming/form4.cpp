#include "programming/form4.h"

#include "shell/form3.h"

KORVO_REGISTER_FORM(Form4)

Form4::Form4() : Form("Form4") {}

void Form4::Form_Load() {
  if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Hide();
}

void Form4::Form_Unload(int&) {
  if (Forms::isLoaded<Form3>()) Forms::get<Form3>().Show();
}
