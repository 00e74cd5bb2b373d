#include "shell/form1.h"
Form1::Form1() : Form("Form1") {}
