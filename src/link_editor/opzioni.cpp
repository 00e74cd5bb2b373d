// The option sets and the choice of the set for a pair, as data tables:
// first the sets (keyword and the caption of buttons 1 to 8), then, for
// every kind of user point, which input letter runs which set.
//
// A caption is a text of the language table, m(n), several of them joined
// with nothing between, m(a, b, c), or a fixed Italian text shown in every
// language, it("..."). soglia(...) marks an option whose intervention level
// the user sets (Tag "1"). An empty cell, xx, is a button the set does not
// offer: a reduced set keeps its other options at the numbers they have in
// the full set, because the mode choice reads the button number.
#include "link_editor/opzioni.h"

#include <QString>
#include <array>
#include <initializer_list>
#include <vector>

#include "link_editor/form9.h"
#include "link_editor/variabili_link_editor.h"
#include "shared/variabili.h"
#include "shared/variabili_links.h"
#include "shared/variabili_records.h"
#include "system/values.h"

using namespace VARIABILI;

namespace OPZIONI {
namespace {

// ---------------------------------------------------------------- cells

struct Didascalia {
  // Holds table indices, not texts, so the tables can be built at program start without reading
  // MSG; the words are looked up only when a set is applied.
  std::vector<int> msg;   // texts of the language table, joined
  // The pointer is kept without copying the characters, so it must point at text that outlives the
  // tables, such as a string literal.
  const char* fisso = nullptr;  // or a fixed text
  bool soglia = false;    // Tag "1"
  // A cell counts as empty only when it has neither indices nor a fixed text; applica skips such
  // cells.
  bool vuota() const { return msg.empty() && !fisso; }
  // A fixed text wins over the indices. Otherwise the pieces are appended in the order given, with
  // no separator, so m(268, 279, 275) reads MSG[268], then MSG[279], then MSG[275], and any space
  // between them must come from the texts themselves.
  QString testo() const {
    if (fisso) return QString::fromUtf8(fisso);
    QString t;
    for (int n : msg) t += MSG[size_t(n)];
    return t;
  }
};

// The inner braces build a vector whose single element is a; parentheses there would instead ask
// for a elements.
Didascalia m(int a) { return {{a}}; }
Didascalia m(int a, int b) { return {{a, b}}; }
Didascalia m(int a, int b, int c) { return {{a, b, c}}; }
Didascalia it(const char* testo) { return {{}, testo}; }
// Works on its own copy and returns it, so it can wrap any caption without changing the one passed
// in.
Didascalia soglia(Didascalia d) {
  d.soglia = true;
  return d;
}
// The sets below copy this cell while they are initialised. Objects in one source file are
// initialised from top to bottom, so it has to stay above them; the same holds for kSogliaValida
// and the Modbus sets.
const Didascalia xx{};

struct Insieme {
  // Several sets may share one keyword, for instance a full set and its reduced form, so NOME_MODO
  // alone does not tell which of them was applied.
  const char* parola;                 // NOME_MODO
  // Index 0 is button 1, so applica reads the cell at b - 1.
  std::array<Didascalia, 8> bottoni;  // Option1(1) to Option1(8)
};

// ---------------------------------------------------------------- the sets
//                                          1        2        3        4        5        6        7        8

// Push-button, switch, held and pulse sets.
const Insieme MODO_MONOSTABILE{"MONOSTABILE",           {m(207), m(208), m(209), m(210), m(211), m(212), m(199), xx}};
// Buttons 2, 6 and 7 drop out, yet m(209) stays on button 3 as in the full set. Closing the gap
// would make the same keyword and number mean another mode.
const Insieme MODO_MONOSTABILE_RIDOTTO{"MONOSTABILE",   {m(207), xx,     m(209), m(210), m(211), xx,     xx,     xx}};
const Insieme MODO_BISTABILE{"BISTABILE",               {m(200), m(201), m(202), m(203), m(204), m(205), m(206), xx}};
const Insieme MODO_BISTABILE_RIDOTTO{"BISTABILE",       {m(200), xx,     m(202), m(203), m(204), m(205), m(206), xx}};
// Text 216 comes before 215 here: the position in the row sets the button number, not the order of
// the message numbers.
const Insieme MODO_TENUTO_TANTO{"TENUTO_TANTO",         {m(213), m(214), m(216), m(215), m(217), m(212), m(199), xx}};
const Insieme MODO_TENUTO_TANTO_RIDOTTO{"TENUTO_TANTO", {m(213), m(214), xx,     m(215), m(217), xx,     m(199), xx}};
// Shares texts with MONOSTABILE at other numbers: m(209) is button 1 here but button 3 there. A
// button number has a meaning only together with the keyword.
const Insieme MODO_TENUTO_POCO{"TENUTO_POCO",           {m(209), m(210), m(208), xx,     xx,     xx,     xx,     xx}};
const Insieme MODO_TENUTO_POCO_RIDOTTO{"TENUTO_POCO",   {m(209), m(210), xx,     xx,     xx,     xx,     xx,     xx}};
const Insieme MODO_IMPULSI{"IMPULSI",                   {m(218), m(219), m(220), xx,     xx,     xx,     xx,     xx}};
const Insieme MODO_IMPULSI_RIDOTTO{"IMPULSI",           {m(218), m(219), xx,     xx,     xx,     xx,     xx,     xx}};

// Event, presence and card-reader sets.
const Insieme MODO_EVENTO_PRESENZA{"EVENTO_PRESENZA",          {m(223), m(243), m(244), m(245), xx,     xx,     xx,     xx}};
const Insieme MODO_EVENTO_PRESENZA_RIDOTTO{"EVENTO_PRESENZA",  {m(223), m(243), xx,     m(245), xx,     xx,     xx,     xx}};
const Insieme MODO_CARD{"CARD",                                {m(232), m(233), m(234), m(235), m(236), m(237), m(238), m(536)}};
const Insieme MODO_CARD_RIDOTTO{"CARD",                        {m(232), xx,     m(234), m(235), m(236), m(237), m(238), xx}};
const Insieme MODO_EVENTO{"EVENTO",                            {m(245), m(223), m(243), m(222), m(247), m(248), m(249), m(250)}};
const Insieme MODO_EVENTO_RIDOTTO{"EVENTO",                    {m(245), m(223), m(243), m(222), xx,     m(248), m(249), xx}};
// Close to EVENTO but numbered differently: m(222) is button 5 here and button 4 there, so the two
// keywords cannot be interchanged.
const Insieme MODO_EVENTO_DI_LOGICA{"EVENTO_DI_LOGICA",        {m(245), m(223), m(243), m(244), m(222), m(248), m(249), xx}};
const Insieme MODO_EVENTO_DI_LOGICA_RIDOTTO{"EVENTO_DI_LOGICA", {m(245), m(223), m(243), xx,    m(222), m(248), m(249), xx}};
// The eight captions equal those of MODO_EVENTO; only the keyword differs, so a caption changed in
// one usually has to be changed in the other.
const Insieme MODO_EVENTO_FLAGN{"EVENTO_FLAGn",                {m(245), m(223), m(243), m(222), m(247), m(248), m(249), m(250)}};
// Differs from EVENTO in two cells: button 5 offers m(244) instead of m(247), and button 8 offers
// m(287) instead of m(250).
const Insieme MODO_EVENTO2{"EVENTO2",                          {m(245), m(223), m(243), m(222), m(244), m(248), m(249), m(287)}};

// Analogue threshold sets of relay-like receivers.
const Insieme MODO_ANALOG_TEMPERATURA{"ANALOG_R_S",
    {m(268), soglia(m(268, 279, 275)), xx, soglia(m(268, 280, 276)), xx, xx, xx, xx}};
// Keeps only button 1, so this form has no option with a user-set level; the power, light and R_G
// reduced sets follow the same pattern.
const Insieme MODO_ANALOG_TEMPERATURA_RIDOTTO{"ANALOG_R_S", {m(268), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_POTENZA{"ANALOG_R_S",
    {m(273), soglia(m(273, 279, 277)), xx, soglia(m(273, 280, 278)), xx, xx, xx, xx}};
const Insieme MODO_ANALOG_POTENZA_RIDOTTO{"ANALOG_R_S", {m(273), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_LUCE{"ANALOG_R_S", {m(269), soglia(m(269, 279)), xx, soglia(m(269, 280)), xx, xx, xx, xx}};
const Insieme MODO_ANALOG_LUCE_RIDOTTO{"ANALOG_R_S", {m(269), xx, xx, xx, xx, xx, xx, xx}};
// The threshold captions are complete texts here, while the temperature, power and light sets put
// theirs together from several pieces.
const Insieme MODO_ANALOG_R_G{"ANALOG_R_G", {m(251), soglia(m(281)), xx, soglia(m(282)), xx, xx, xx, xx}};
const Insieme MODO_ANALOG_R_G_RIDOTTO{"ANALOG_R_G", {m(251), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_IMPOSTA_AL_VALORE{"IMPOSTA_AL_VALORE", {m(251), xx, xx, xx, xx, xx, xx, xx}};

// Dimmer, light, display and virtual-input sets.
const Insieme MODO_ANALOG_2_DIMMER{"ANALOG_2", {m(228), xx, xx, xx, xx, xx, xx, xx}};
// Has the same keyword and caption as MODO_ANALOG_2_DIMMER, but is reached through the LUMINOSITA
// row of kAltri rather than through the relay table.
const Insieme OPZIONI_LUMINOSITA_ANALOGICO{"ANALOG_2", {m(228), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_2_RGB{"ANALOG_2", {m(228), m(227), xx, xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_2_DMX{"ANALOG_2", {it("Regola luminosità"), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_5{"ANALOG_5", {m(228), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_6{"ANALOG_6", {m(224), m(225), xx, xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_7{"ANALOG_7", {m(246), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_8{"ANALOG_8", {it("Visualizza a schermo"), xx, xx, xx, xx, xx, xx, xx}};
// The texts 207 to 210 sit on buttons 4 to 7, whereas MONOSTABILE has them on 1 to 4; button 1 is
// taken by the internal dimmer command, and 2 and 3 stay empty.
const Insieme MODO_MONOSTABILE_PER_DIMMER_N{"MONOSTABILE_PER_DIMMER_N",
    {it("Comanda Variatore interno"), xx, xx, m(207), m(208), m(209), m(210), xx}};
const Insieme MODO_BISTABILE_PER_DIMMER_N{"BISTABILE_PER_DIMMER_N",
    {m(283), m(210), it("EVENTO Accende"), xx, xx, xx, xx, xx}};
const Insieme MODO_ANALOG_9_PER_DIMMER_N{"ANALOG_9_PER_DIMMER_N", {m(228), xx, xx, xx, xx, xx, xx, xx}};
const Insieme DALI_PULSANTE{"DALI_VARIA", {it("Pulsante comanda variatore interno"), xx, xx, xx, xx, xx, xx, xx}};
const Insieme DALI_EVENTO{"DALI_SETTA",
    {it("Evento accende e sincronizza"), it("Evento spegne e sincronizza"), xx, xx, xx, xx, xx, xx}};
// This set and the next two show the same caption on button 1; the keyword is the only thing that
// tells them apart after the choice.
const Insieme MODO_INGR_VIRT_VAR1{"INGR_VIRT_VAR1", {m(283), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_INGR_VIRT_VAR2{"INGR_VIRT_VAR2", {m(283), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_INGR_VIRT_VAR3{"INGR_VIRT_VAR3", {m(283), xx, xx, xx, xx, xx, xx, xx}};

// Outputs that drive a dimmer (Usc "V").
const Insieme V_DA_PULSANTE{"EVENTO3",    {m(254), xx, m(252), m(253), xx, xx, xx,      xx}};
// The three EVENTO3 sets share one numbering: buttons 3 and 4 are offered by all of them, button 1
// is left out for events, and button 7 is offered for events alone.
const Insieme V_DA_EVENTO{"EVENTO3",      {xx,     xx, m(252), m(253), xx, xx, m(521), xx}};
const Insieme V_DA_ANALOGICO{"EVENTO3",   {m(254), xx, m(255), m(256), xx, xx, xx,      xx}};

// Infrared.
const Insieme MODO_IR_DA_COMANDO{"IR_daCOMANDO",            {m(239), m(240), m(241), xx,     xx, xx, xx, xx}};
const Insieme MODO_IR_DA_EVENTO{"IR_daEVENTO",              {m(239), m(240), m(241), m(242), xx, xx, xx, xx}};
// Uses the keyword of MODO_IR_DA_COMANDO with another caption on button 1, so the keyword does not
// show whether the command was analogue.
const Insieme MODO_IR_DA_COMANDO_ANALOGICO{"IR_daCOMANDO",  {m(267), xx,     xx,     xx,     xx, xx, xx, xx}};

// Messages and SMS: one numbering for every set (1 follows the command, 2
// only on, 3 only off, 4 inverted, 5 on at off, 6 off at on).
const Insieme MODO_MESSAGGI_BISTABILE{"MESSAGGI",     {m(200), m(202), m(203), m(204), m(205), m(206), xx, xx}};
const Insieme MODO_MESSAGGI_MONOSTABILE{"MESSAGGI",   {m(207), m(209), m(210), m(211), xx,     xx,     xx, xx}};
const Insieme MODO_MESSAGGI_TENUTO{"MESSAGGI",        {m(215), m(213), m(214), xx,     xx,     xx,     xx, xx}};
// Button 1 is left empty rather than moving the others down, so that "only on" remains 2 and "only
// off" remains 3 as in the other message sets.
const Insieme MODO_MESSAGGI_SOLO{"MESSAGGI",          {xx,     m(209), m(210), xx,     xx,     xx,     xx, xx}};
const Insieme MODO_MESSAGGI_EVENTO{"MESSAGGI",        {m(245), m(223), m(243), m(222), m(248), m(249), xx, xx}};
const Insieme MODO_MESSAGGI_CARD{"MESSAGGI",          {m(232), m(234), m(235), xx,     xx,     xx,     xx, xx}};
const Insieme MODO_MESSAGGI_CARD_RIDOTTO{"MESSAGGI",  {xx,     m(234), m(235), xx,     xx,     xx,     xx, xx}};
const Insieme MODO_SMS{"MESSAGGI",                    {m(245), xx,     xx,     xx,     xx,     xx,     xx, xx}};

// Modbus.
const Didascalia kSogliaValida = it("Invia un comando con valore prestabilito (SE SOGLIA VALIDA)");
const Insieme MODO_MODBUS_PULSANTE{"MODBUS", {it("Invia un comando prestabilito (quando ON)"), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_MODBUS_INTERRUTTORE{"MODBUS", {it("Invia un comando prestabilito (quando ON)"), xx, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_MODBUS_VALORE{"MODBUS",
    {it("Invia un comando con valore prestabilito (quando ON)"),
     it("Invia un comando con valore prestabilito (quando OFF)"),
     it("Invia un comando con valore prestabilito (quando ON e quando OFF)"), xx, xx, xx, xx, xx}};
// The preset-value option is button 2 here and button 5 in the next set. The two keywords differ,
// so the number must be read together with the keyword.
const Insieme MODO_MODBUS_ANALOG{"MODBUS_ANALOG", {xx, kSogliaValida, xx, xx, xx, xx, xx, xx}};
const Insieme MODO_MODBUS_ANALOG_06{"MODBUS_ANALOG_06",
    {xx, xx, it("Invia il valore analogico (SCALA t° AMBIENTE)"), it("Invia il valore analogico (SCALA t° INDUSTRIALE)"),
     kSogliaValida, xx, xx, xx}};

// ---------------------------------------------------------------- which set for which pair

// Relay-like receivers: one row per input letter, one column per kind;
// no (nullptr): no set.
enum Colonna { RELE, RELEFn, RELEF, SPIA, DIMMER, RGB, MODULATORE, Colonne };
struct RigaRele {
  const char* lettera;
  // Indexed by Colonna, so the cells must follow the order of that enum. A row written with too
  // few cells still compiles, and the missing ones become nullptr, which means no set.
  std::array<const Insieme*, Colonne> insiemi;
};
const Insieme* const no = nullptr;
// These short names hold addresses of the sets above, not copies, and exist to keep the table
// below in readable columns.
const Insieme* const MONO = &MODO_MONOSTABILE;
const Insieme* const MONO_R = &MODO_MONOSTABILE_RIDOTTO;
const Insieme* const BIST = &MODO_BISTABILE;
const Insieme* const BIST_R = &MODO_BISTABILE_RIDOTTO;
const Insieme* const TT = &MODO_TENUTO_TANTO;
const Insieme* const TT_R = &MODO_TENUTO_TANTO_RIDOTTO;
const Insieme* const TP = &MODO_TENUTO_POCO;
const Insieme* const TP_R = &MODO_TENUTO_POCO_RIDOTTO;
const Insieme* const IMP = &MODO_IMPULSI;
const Insieme* const IMP_R = &MODO_IMPULSI_RIDOTTO;
const Insieme* const PRES = &MODO_EVENTO_PRESENZA;
const Insieme* const PRES_R = &MODO_EVENTO_PRESENZA_RIDOTTO;
const Insieme* const CARD = &MODO_CARD;
const Insieme* const CARD_R = &MODO_CARD_RIDOTTO;
const Insieme* const EV = &MODO_EVENTO;
const Insieme* const EV_R = &MODO_EVENTO_RIDOTTO;
const Insieme* const EV2 = &MODO_EVENTO2;
const Insieme* const LOG = &MODO_EVENTO_DI_LOGICA;
const Insieme* const LOG_R = &MODO_EVENTO_DI_LOGICA_RIDOTTO;
const Insieme* const FLAG = &MODO_EVENTO_FLAGN;
const Insieme* const TEMP = &MODO_ANALOG_TEMPERATURA;
const Insieme* const TEMP_R = &MODO_ANALOG_TEMPERATURA_RIDOTTO;
const Insieme* const POT = &MODO_ANALOG_POTENZA;
const Insieme* const POT_R = &MODO_ANALOG_POTENZA_RIDOTTO;
const Insieme* const LUCE = &MODO_ANALOG_LUCE;
const Insieme* const LUCE_R = &MODO_ANALOG_LUCE_RIDOTTO;
const Insieme* const A6 = &MODO_ANALOG_6;
const Insieme* const A7 = &MODO_ANALOG_7;
const Insieme* const RG = &MODO_ANALOG_R_G;
const Insieme* const RG_R = &MODO_ANALOG_R_G_RIDOTTO;
const Insieme* const A2D = &MODO_ANALOG_2_DIMMER;
const Insieme* const A2RGB = &MODO_ANALOG_2_RGB;
const Insieme* const A5 = &MODO_ANALOG_5;

// Letters are case-sensitive and each has one row: "P" gives a RELE point the full MONOSTABILE
// set, "p" the reduced one. The RELEF column holds only reduced sets or none, while RELEFn takes
// the full sets for commands and events but the reduced ones for analogue letters.
const RigaRele kRele[] = {
    //        RELE,RELEV  RELEFn  RELEF   SPIA    DIMMER  RGB     MODULATORE
    {"P",  {MONO,       MONO,   MONO_R, MONO,   MONO,   MONO,   MONO}},
    {"v",  {MONO,       MONO,   MONO_R, MONO,   MONO,   MONO,   MONO}},
    {"R",  {MONO,       MONO,   MONO_R, MONO,   MONO,   MONO,   MONO}},
    {"n",  {MONO,       MONO,   MONO_R, MONO,   MONO,   MONO,   no}},
    {"d",  {MONO,       MONO,   MONO_R, MONO,   MONO,   MONO,   no}},
    {"g",  {MONO,       MONO,   MONO_R, MONO,   MONO,   MONO,   MONO}},
    {"p",  {MONO_R,     MONO_R, MONO_R, MONO_R, MONO_R, MONO_R, MONO_R}},
    {"z",  {BIST,       BIST,   BIST_R, BIST,   BIST,   BIST,   BIST}},
    {"I",  {BIST,       BIST,   BIST_R, BIST,   BIST,   BIST,   BIST}},
    {"i",  {BIST,       BIST,   BIST_R, BIST,   BIST,   BIST,   BIST}},
    {"T",  {TT,         TT,     TT_R,   TT,     TT,     TT,     TT}},
    {"f",  {TT,         TT,     TT_R,   TT,     TT,     TT,     no}},
    {"h",  {TT,         TT,     TT_R,   TT,     TT,     TT,     no}},
    {"t",  {TP,         TP,     TP_R,   TP,     TP,     TP,     TP}},
    {"e",  {TP,         TP,     TP_R,   TP,     TP,     TP,     no}},
    {"TA", {TP,         TP,     no,      no,      no,      no,      no}},
    {"Q",  {TP,         TP,     TP_R,   TP,     no,      no,      no}},
    {"N",  {IMP,        IMP,    IMP_R,  IMP,    IMP,    IMP,    IMP}},
    {"EP", {PRES,       PRES,   PRES_R, PRES,   PRES,   PRES,   PRES}},
    {"TG", {CARD,       CARD,   CARD_R, CARD,   CARD,   CARD,   CARD}},
    {"E",  {EV,         EV,     EV_R,   EV,     EV2,    EV2,    EV2}},
    {"ES", {LOG,        LOG,    LOG_R,  LOG,    LOG,    LOG,    LOG}},
    {"EF", {FLAG,       FLAG,   no,      EV,     EV2,    EV2,    no}},
    {"J",  {TEMP,       TEMP_R, TEMP_R, no,      no,      no,      no}},
    {"W",  {TEMP,       TEMP_R, TEMP_R, no,      no,      no,      no}},
    {"X",  {TEMP,       TEMP_R, TEMP_R, no,      no,      no,      no}},
    {"b",  {POT,        POT_R,  POT_R,  no,      no,      no,      no}},
    {"L",  {LUCE,       LUCE_R, LUCE_R, no,      A6,     A6,     no}},
    {"M",  {LUCE,       LUCE_R, LUCE_R, no,      A6,     A6,     no}},
    {"K",  {no,          no,      no,      no,      A7,     A7,     no}},
    {"A",  {RG,         RG_R,   RG_R,   no,      A2D,    A2RGB,  A5}},
    {"V",  {RG,         RG_R,   RG_R,   no,      A2D,    A2RGB,  A5}},
    {"G",  {RG,         RG_R,   RG_R,   no,      no,      no,      no}},
    {"S",  {RG,         RG_R,   RG_R,   no,      no,      no,      no}},
    {"U",  {RG,         RG_R,   RG_R,   no,      no,      no,      no}},
    {"D",  {RG,         RG_R,   RG_R,   no,      A2D,    A2RGB,  A5}},
    {"C",  {no,          no,      no,      no,      A2D,    no,      no}},
};

// Translates the kind text of a user point into a column of kRele.
struct Tipo {
  const char* tipologia;
  Colonna colonna;
};
// Nine kinds share seven columns: RELEV is handled as RELE, and B_LUCE as DIMMER. A kind listed
// here is settled by kRele alone, so a row for it in kAltri would never be reached.
const Tipo kTipiRele[] = {{"RELE", RELE},     {"RELEV", RELE},   {"RELEFn", RELEFn},  {"RELEF", RELEF},
                          {"SPIA", SPIA},     {"DIMMER", DIMMER}, {"B_LUCE", DIMMER}, {"RGB", RGB},
                          {"MODULATORE", MODULATORE}};

// The other kinds: each row gives the letters that run one set.
struct Regola {
  // Left as "" in the tables that serve a single case; they are then searched with "" as the kind.
  const char* tipologia;
  // An initializer_list does not own its elements. Their array lives as long as the table because
  // the rows are brace-initialised directly as aggregates; giving Regola a constructor that takes
  // the list would break that.
  std::initializer_list<const char*> lettere;
  const Insieme* insieme;
};
// A kind may have several rows, but no letter occurs twice within one kind, so the order of the
// rows does not affect the result. Keep this when adding letters, because the search stops at the
// first match.
const Regola kAltri[] = {
    {"I_VIRT", {"P", "R", "p", "T", "TG", "n", "d", "g", "h", "f"}, &MODO_INGR_VIRT_VAR1},
    {"I_VIRT", {"E", "EF", "I"}, &MODO_INGR_VIRT_VAR2},
    {"I_VIRT", {"A", "V", "D"}, &MODO_INGR_VIRT_VAR3},
    {"IR", {"I", "P", "g"}, &MODO_IR_DA_COMANDO},
    {"IR", {"E"}, &MODO_IR_DA_EVENTO},
    {"IR", {"C", "A"}, &MODO_IR_DA_COMANDO_ANALOGICO},
    {"MESSAGGI", {"P", "d", "g"}, &MODO_MESSAGGI_MONOSTABILE},
    {"MESSAGGI", {"p", "R", "t", "e"}, &MODO_MESSAGGI_SOLO},
    {"MESSAGGI", {"T", "f", "h"}, &MODO_MESSAGGI_TENUTO},
    {"MESSAGGI", {"I"}, &MODO_MESSAGGI_BISTABILE},
    {"MESSAGGI", {"E", "ES"}, &MODO_MESSAGGI_EVENTO},
    {"MESSAGGI", {"TG"}, &MODO_MESSAGGI_CARD},
    {"MESSAGGI", {"TA"}, &MODO_MESSAGGI_CARD_RIDOTTO},
    {"SMS", {"P", "d", "g", "p", "R", "t", "e", "T", "f", "h", "I", "E", "ES", "TG", "TA"}, &MODO_SMS},
    {"DMX", {"A"}, &MODO_ANALOG_2_DMX},
    {"LIMITE", {"A"}, &MODO_IMPOSTA_AL_VALORE},
    {"LUMINOSITA", {"A", "V"}, &OPZIONI_LUMINOSITA_ANALOGICO},
    {"INDICATORE", {"J", "U"}, &MODO_ANALOG_8},
};

// Outputs whose Usc is "V" (they drive a dimmer), whatever their kind.
const Regola kPerV[] = {
    {"", {"P", "R", "g", "T", "d", "f", "n"}, &V_DA_PULSANTE},
    {"", {"E"}, &V_DA_EVENTO},
    {"", {"A", "V"}, &V_DA_ANALOGICO},
};

// The dimmer channels that a DALI interface drives, and the other
// new-generation dimmers.
const Regola kDimmerDali[] = {
    {"", {"P", "R", "T", "n", "d", "g"}, &DALI_PULSANTE},
    {"", {"E", "EF"}, &DALI_EVENTO},
};
// Covers more letters than the DALI table: "I" and the analogue letters "A", "V", "D" and "C" have
// a set only here.
const Regola kDimmerN[] = {
    {"", {"P", "R", "T", "n", "d", "g"}, &MODO_MONOSTABILE_PER_DIMMER_N},
    {"", {"E", "EF", "I"}, &MODO_BISTABILE_PER_DIMMER_N},
    {"", {"A", "V", "D", "C"}, &MODO_ANALOG_9_PER_DIMMER_N},
};

// Modbus: a command module of type 2B always sends its analogue value.
const Regola kModbus[] = {
    {"", {"P"}, &MODO_MODBUS_PULSANTE},
    {"", {"I"}, &MODO_MODBUS_INTERRUTTORE},
    {"", {"E", "ES"}, &MODO_MODBUS_VALORE},
};
const std::initializer_list<const char*> kModbusAnalogici = {"J", "W", "X", "A", "C"};

// ---------------------------------------------------------------- running a set

void applica(const Insieme* set) {
  // No set for the pair: return before touching the keyword or the form.
  if (!set) return;
  NOME_MODO = QString::fromUtf8(set->parola);
  Form9& f = Forms::get<Form9>();
  // Option1 is addressed from 1 to 8, the array from 0 to 7.
  for (int b = 1; b <= 8; ++b) {
    const Didascalia& d = set->bottoni[size_t(b - 1)];
    // An empty cell is skipped, not cleared, so its button keeps whatever text it had. The result
    // is right only if the buttons were emptied beforehand.
    if (d.vuota()) continue;
    f.Option1[b]->setText(d.testo());
    // The Tag is only ever set here, never removed. With MODO_ANALOG_TEMPERATURA buttons 2 and 4
    // receive it, and button 1 gets just its caption.
    if (d.soglia) Form9::setTag(f.Option1[b], "1");
  }
}

// Compares whole strings with case, so "T" matches neither "TG" nor "t". An empty letter matches
// nothing, because no list contains an empty entry.
bool tra(const QString& lettera, std::initializer_list<const char*> lettere) {
  for (const char* l : lettere)
    if (lettera == QLatin1String(l)) return true;
  return false;
}

// N is deduced from the array, so tables of different lengths share this search and a row can be
// added without updating a count. Kind and letter must both match, and the first such row wins.
template <size_t N>
const Insieme* cerca(const Regola (&regole)[N], const QString& tipologia, const QString& lettera) {
  for (const Regola& r : regole)
    if (tipologia == QLatin1String(r.tipologia) && tra(lettera, r.lettere)) return r.insieme;
  // An unknown kind and a known kind with an unlisted letter end the same way, and applica treats
  // both as no set.
  return nullptr;
}

const Insieme* perRele(Colonna colonna, const QString& lettera) {
  // The cell found is final even when it is nullptr: "K" on a RELE point has a row but no set, and
  // no other table is tried.
  for (const RigaRele& r : kRele)
    if (lettera == QLatin1String(r.lettera)) return r.insiemi[colonna];
  return nullptr;
}

const Insieme* perModbus(const QString& lettera) {
  // Tested before the letter, so it overrides the tables: a module with this code and letter "P"
  // gets MODO_MODBUS_ANALOG_06, not MODO_MODBUS_PULSANTE.
  if (values::Mid(CODICE_TX, 5, 2) == "2B") return &MODO_MODBUS_ANALOG_06;
  if (const Insieme* s = cerca(kModbus, "", lettera)) return s;
  // Output "06" offers buttons 3 to 5, two scales for the analogue value and the preset command;
  // any other output offers only the preset command, on button 2.
  if (tra(lettera, kModbusAnalogici)) return PUNTO_USC == "06" ? &MODO_MODBUS_ANALOG_06 : &MODO_MODBUS_ANALOG;
  return nullptr;
}

const Insieme* perDimmerN(const QString& lettera) {
  // The codes are compared as text, so the letters in "6A" and "6B" must be upper case to match.
  const bool dali = TIPO_MODULO == "68" || TIPO_MODULO == "69" || TIPO_MODULO == "6A" || TIPO_MODULO == "6B";
  // One table is searched and the other is not a fallback: letter "A" on module "68" gives no set,
  // while on a module outside these four it gives MODO_ANALOG_9_PER_DIMMER_N.
  return dali ? cerca(kDimmerDali, "", lettera) : cerca(kDimmerN, "", lettera);
}

const Insieme* scelta() {
  // A reference to the shared variable, not a copy; the functions called from here only read it.
  const QString& lettera = LETTERA_INGRESSO_TX;
  // Comes first because it overrides the kind: a RELE point with output "V" and letter "E" gets
  // V_DA_EVENTO instead of MODO_EVENTO. A letter missing from kPerV, such as "I", returns no set
  // and does not go on to the kind tables.
  if (PUNTO_USC == "V") return cerca(kPerV, "", lettera);
  for (const Tipo& t : kTipiRele)
    if (TIPO_UTILIZZATORE == QLatin1String(t.tipologia)) return perRele(t.colonna, lettera);
  if (TIPO_UTILIZZATORE == "MODBUS") return perModbus(lettera);
  // The match on kTipiRele is exact, so "DIMMER_N" is not caught by its "DIMMER" entry and arrives
  // here.
  if (TIPO_UTILIZZATORE == "DIMMER_N") return perDimmerN(lettera);
  // Every remaining kind is looked up by name; one without rows in kAltri yields nullptr.
  return cerca(kAltri, TIPO_UTILIZZATORE, lettera);
}

}  // namespace

// The choice is complete before anything is written: scelta only reads the shared variables and
// returns a pointer into the constant tables, and applica alone changes NOME_MODO and the buttons.
// A new pair therefore needs only a table entry, unless its kind depends on more than the letter.
void SCEGLI_OPZIONI() { applica(scelta()); }

}  // namespace OPZIONI
