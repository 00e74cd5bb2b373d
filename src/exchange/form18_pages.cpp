// The report window's pages: opening a report, laying out one page of each
// kind (groups of rows under captioned frames), and paging forward and back.
#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <cmath>

#include "exchange/form18.h"
#include "exchange/report_lists.h"
#include "shared/variabili_links.h"
#include "shared/variabili_liste.h"
#include "shell/mdiform1.h"

using namespace VARIABILI;

namespace {

// Where the groups of a link report start, the lowest place a row may
// start on, and the twips a group's first row and each further row take.
constexpr double kPrimoGruppo = 1650;
constexpr double kFondoPagina = 15800;
constexpr double kNuovoGruppo = 500;
constexpr double kRigaCollegamenti = 144;
// The modules report counts lines of 210 twips: 65 to a page.
constexpr double kRigaModuli = 210;
constexpr int kRigheModuli = 65;
// A group's frame reaches this far below its last row.
constexpr double kBordoGruppo = 210;

// Both link reports' headings: "T max" from column 85, "Tipo" from 66.
const QString kIntestazione1 = QString(84, ' ') + "T max      T prima      T dopo    Fa generare   ";
const QString kIntestazione2 = QString(65, ' ') + "Tipo               di ON       di ON        di OFF    un evento    ";
// The modules report's second heading line.
const QString kIntestazioneModuli = QString(19, ' ') + "Num  Tipo         Modo              Nome        ";

QString riga(const std::vector<QString>& lista, int64_t k) {
  return k >= 0 && size_t(k) < lista.size() ? lista[size_t(k)] : QString();
}

// Row k of a report of kind `tipo` as its box shows it: a link row after the
// name of its other end in 50 columns, a module row as listed.
QString testoRiga(const QString& tipo, int64_t k) {
  if (tipo == "5") return riga(STAMPA_RIGA, k);
  const QString nome = riga(tipo == "1" ? STAMPA_NOME_UTILIZZATORE : STAMPA_NOME_COMANDO, k);
  return nome.leftJustified(50, ' ', true) + " " + riga(STAMPA_RIGA, k);
}

// The pixels the rows of `doc` take from its top: the document's own height
// and the bottom of its last line, which a fixed line height may place
// lower than the document ends.
double altezzaRighe(const QTextDocument& doc) {
  const QTextBlock ultimo = doc.lastBlock();
  double fondo = doc.documentLayout()->documentSize().height();
  const QTextLayout* layout = ultimo.layout();
  if (layout && layout->lineCount() > 0) {
    const QTextLine riga = layout->lineAt(layout->lineCount() - 1);
    fondo = std::max(fondo, doc.documentLayout()->blockBoundingRect(ultimo).top() + riga.y() + riga.height());
  }
  return fondo;
}

}  // namespace

// ---- opening a report ----

void Form18::STAMPA_1() { apriReport("1"); }
void Form18::STAMPA_2() { apriReport("2"); }
void Form18::STAMPA_5() { apriReport("5"); }

namespace {

// The title of a report of kind `tipo`.
QString titoloDi(const QString& tipo) {
  if (tipo == "1") return QStringLiteral("COLLEGAMENTI    ORDINATI PER COMANDO");
  if (tipo == "2") return QStringLiteral("COLLEGAMENTI      ORDINATI PER UTILIZZATORE");
  return QStringLiteral("MODULI  e  NOMI ASSEGNATI");
}

// How long one step of making a report may keep the window from answering
// at most: the rows it makes or measures stop there (a query that has begun
// is finished).
constexpr qint64 kPassoMs = 10;

}  // namespace

// The window says at once which report it is and shows how far the making
// has come; paging and printing wait for the first page. A report asked
// for while another is made starts again.
void Form18::apriReport(const QString& tipo) {
  chiudiStampa();
  PULISCI_PAGINA();
  TIPO_STAMPA = tipo;
  titolo(titoloDi(tipo));
  Text2->clear();
  Text3->clear();
  Label4->clear();
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3}) w->setEnabled(false);
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  avanza(Passo::Lista, 0);
}

// The next step runs at the timer's next tick, once the events of the
// moment are served: a close box pressed meanwhile unloads the window and
// stops its timer, and nothing more of the report is made.
void Form18::avanza(Passo passo, int percento) {
  ProgressBar1->setValue(percento);
  prossimoPasso(passo);
}

void Form18::prossimoPasso(Passo passo) {
  passo_ = passo;
  Timer1->setEnabled(passo != Passo::Fermo);
}

void Form18::Timer1_Timer() {
  if (passo_ == Passo::Lista) costruisciLista();
  else if (passo_ == Passo::Larghezze) misuraRighe();
  else if (passo_ == Passo::Pagina) primaPagina();
  else if (passo_ == Passo::Stampa) stampaPagina();
  // The next step's interval counts from the end of this one: what fell due
  // meanwhile (the program's other timers) is served before it, not after
  // two steps in a row.
  if (passo_ != Passo::Fermo) Timer1->setInterval(Timer1->Interval());
}

void Form18::costruisciLista() {
  using Kind = report_lists::ListMaker::Kind;
  if (!lista_) {
    const Kind kind = TIPO_STAMPA == "1" ? Kind::LinksByCommand : TIPO_STAMPA == "2" ? Kind::LinksByUser : Kind::Modules;
    lista_ = std::make_unique<report_lists::ListMaker>(Forms::get<MDIForm1>(), kind);
  }
  if (!lista_->step(kPassoMs)) return;
  lista_.reset();
  righe_ = NUM_RIGHE_ELENCO;
  misurate_ = 0;
  rigaPiuLunga_ = 0;
  pagine_ = 1;
  contaPagine_ = std::make_unique<Pagina>(TIPO_STAMPA == "5");
  avanza(Passo::Larghezze, 20);
}

// A row longer than its box would lose its end on the page and on paper:
// every row of the list is measured, as many in a step as it has time for.
// The same walk counts the pages, for the print to say how far it is.
void Form18::misuraRighe() {
  const QFontMetricsF metrica(Text1[0]->font());
  QElapsedTimer passo;
  passo.start();
  while (misurate_ < righe_ && passo.elapsed() < kPassoMs) {
    rigaPiuLunga_ = std::max(rigaPiuLunga_, metrica.horizontalAdvance(testoRiga(TIPO_STAMPA, ++misurate_)));
    const QString chiave = chiaveGruppo(misurate_);
    if (contaPagine_->aggiungi(chiave) == Pagina::Esito::Piena) {
      ++pagine_;
      *contaPagine_ = Pagina(TIPO_STAMPA == "5");
      contaPagine_->aggiungi(chiave);
    }
  }
  if (misurate_ < righe_) return avanza(Passo::Larghezze, int(20 + 70 * misurate_ / righe_));
  contaPagine_.reset();
  allargaRighe(rigaPiuLunga_);
  avanza(Passo::Pagina, 90);
}

QString Form18::chiaveGruppo(int64_t k) const {
  if (TIPO_STAMPA == "1") return riga(STAMPA_ID_COMANDO, k);
  if (TIPO_STAMPA == "2") return riga(STAMPA_ID_UTILIZZATORE, k);
  return riga(STAMPA_MODULO, k);
}

Form18::Pagina::Pagina(bool moduli) : moduli_(moduli), y_(kPrimoGruppo) {}

Form18::Pagina::Esito Form18::Pagina::aggiungi(const QString& chiave) {
  const bool nuovo = vuota_ || chiave != gruppo_;
  if (moduli_) {
    // A module's first row takes three lines, its caption's among them.
    if (++c_ > kRigheModuli) return Esito::Piena;
    if (nuovo) {
      c_ += 2;
      cima_ = c_ * kRigaModuli + 1000;
    }
  } else {
    if (y_ > kFondoPagina) return Esito::Piena;
    if (nuovo) cima_ = y_;
    y_ += nuovo ? kNuovoGruppo : kRigaCollegamenti;
  }
  vuota_ = false;
  gruppo_ = chiave;
  return nuovo ? Esito::NuovoGruppo : Esito::StessoGruppo;
}

void Form18::primaPagina() {
  avanza(Passo::Fermo, 100);
  ProgressBar1->hide();
  Command1->setEnabled(false);
  // Next as a fresh window has it; the page disables it where the list ends.
  Command2->setEnabled(true);
  Command3->setEnabled(true);
  PAGINA_NUMERO = 1;
  Label4->setText("Pagina   1");
  impagina();
}

void Form18::PULISCI_PAGINA() {
  Frame1[0]->hide();
  scaricaRighe();
  PAGINA_PRIMA_RIGA = 1;
}

// The rows of the page shown go, the boxes before their frames, highest
// index first.
void Form18::scaricaRighe() {
  Text1.unloadAbove(0);
  Frame1.unloadAbove(0);
}

void Form18::impagina() {
  if (TIPO_STAMPA == "1") PAGINA_PER_COMANDO();
  if (TIPO_STAMPA == "2") PAGINA_PER_UTILIZZATORE();
  if (TIPO_STAMPA == "5") PAGINA_MODULI();
  BLOCCA_RIGHE();
}

// Locked rows can still be selected with the mouse or the keyboard, and the
// view follows the selection: a row longer than its box is read by
// scrolling it (the arrow keys, End, a drag or the wheel).
void Form18::BLOCCA_RIGHE() {
  for (auto [i, box] : Text1) {
    if (i == 0) continue;
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
}

// ---- paging ----

void Form18::Command2_Click() {
  scaricaRighe();
  Command1->setEnabled(true);
  PAGINA_NUMERO = PAGINA_NUMERO + 1;
  Label4->setText("Pagina  " + QString::number(PAGINA_NUMERO));
  PAGINA_PRIMA_RIGA = PAGINA_PRIMA_RIGA + PAGINA_NUM_RIGHE;
  impagina();
}

void Form18::Command1_Click() {
  scaricaRighe();
  PAGINA_NUMERO = std::max<int64_t>(PAGINA_NUMERO - 1, 1);
  Label4->setText("Pagina  " + QString::number(PAGINA_NUMERO));
  PAGINA_PRIMA_RIGA = PAGINA_INIZIO[PAGINA_NUMERO];
  if (PAGINA_NUMERO == 1) PAGINA_PRIMA_RIGA = 1;
  Command1->setEnabled(PAGINA_NUMERO != 1);
  impagina();
}

// ---- laying out a page ----

void Form18::titolo(const QString& text) {
  Label1->setText(text);
  setCaption(text);
  if (Forms::isLoaded<MDIForm1>()) Forms::get<MDIForm1>().setCaption(text);
}

// The page is full before row k: its last row, its row count and its start
// are noted for the page steps.
void Form18::tagliaPagina(int64_t k) {
  Label3->setText(QString::number(k - 1));
  PAGINA_NUM_RIGHE = k - PAGINA_PRIMA_RIGA;
  PAGINA_INIZIO.set(PAGINA_NUMERO, PAGINA_PRIMA_RIGA);
}

void Form18::apriGruppo(int g, double top, const QString& caption) {
  Frame* frame = Frame1.Load(g);
  twips::setLeft(frame, 96);
  twips::setTop(frame, top);
  frame->setTitle(caption);
  frame->show();
  QTextEdit* box = Text1.Load(g);
  const QWidget* modello = Text1[0];
  box->setParent(frame);
  preparaRighe(box);
  twips::move(box, twips::left(modello), twips::top(modello), twips::width(modello), twips::height(modello));
  box->show();
}

void Form18::scriviRighe(int g, const QString& text, double pitch) {
  if (g == 0) return;  // no group opened yet
  QTextEdit* box = Text1[g];
  box->setPlainText(text);
  // Every row takes exactly the pitch of the report, as the group's height
  // counts it.
  QTextBlockFormat passo;
  passo.setLineHeight(pitch / twips::perPixel(box), QTextBlockFormat::FixedHeight);
  QTextCursor tutto(box->document());
  tutto.select(QTextCursor::Document);
  tutto.mergeBlockFormat(passo);
  // Every row shows whole: the box is never shorter than its rows in whole
  // pixels. A module's single row takes 210 twips in a template box of 144,
  // and rows 144 twips apart fall between pixels while the box's height is
  // rounded to whole ones. The frame never ends above the box.
  const int px = std::ceil(altezzaRighe(*box->document()) - 0.01);
  if (box->height() < px) twips::setHeight(box, px * twips::perPixel(box));
  const double fondo = twips::top(box) + twips::height(box);
  if (twips::height(Frame1[g]) < fondo) twips::setHeight(Frame1[g], fondo);
}

void Form18::PAGINA_PER_COMANDO() { paginaCollegamenti(true); }
void Form18::PAGINA_PER_UTILIZZATORE() { paginaCollegamenti(false); }

void Form18::paginaCollegamenti(bool perComando) {
  Label2->setText(QString::number(PAGINA_PRIMA_RIGA));
  titolo(titoloDi(perComando ? "1" : "2"));
  Text2->setText(kIntestazione1);
  Text3->setText(kIntestazione2);
  const int64_t n = righe_;
  if (n < PAGINA_PRIMA_RIGA) FINE_ELENCO = "TUTTO";
  Pagina pagina(false);
  QString testo;
  int g = 0;
  int h = 0;
  for (int64_t k = PAGINA_PRIMA_RIGA; k <= n; ++k) {
    const QString chiave = riga(perComando ? STAMPA_ID_COMANDO : STAMPA_ID_UTILIZZATORE, k);
    const Pagina::Esito esito = pagina.aggiungi(chiave);
    if (esito == Pagina::Esito::Piena) {
      scriviRighe(g, testo, kRigaCollegamenti);
      tagliaPagina(k);
      return;
    }
    Command2->setEnabled(k != n);
    if (k == n) FINE_ELENCO = "TUTTO";
    const QString testoK = testoRiga(perComando ? "1" : "2", k);
    if (esito == Pagina::Esito::NuovoGruppo) {
      scriviRighe(g, testo, kRigaCollegamenti);
      ++g;
      QString caption;
      if (perComando) {
        caption = riga(STAMPA_NOME_COMANDO, k) + "  " + chiave + "  Comanda";
      } else {
        // The output number whole, however many digits it has: a DMX
        // channel's "120" as much as a relay's "2 ".
        caption = riga(STAMPA_NOME_UTILIZZATORE, k) + "  Cod. " + chiave.left(6) + " Out " + chiave.mid(7) +
                  "  viene comandata da : ";
      }
      apriGruppo(g, pagina.cima(), caption);
      twips::setHeight(Frame1[g], 344);
      twips::setHeight(Text1[g], 144);
      testo = testoK;
      h = 1;
    } else {
      ++h;
      twips::setHeight(Frame1[g], h * kRigaCollegamenti + kBordoGruppo);
      twips::setHeight(Text1[g], h * kRigaCollegamenti);
      testo += "\r\n" + testoK;
    }
  }
  scriviRighe(g, testo, kRigaCollegamenti);
  // The list ran out on this page: its last row is the list's last.
  if (n >= PAGINA_PRIMA_RIGA) Label3->setText(QString::number(n));
}

void Form18::PAGINA_MODULI() {
  titolo(titoloDi("5"));
  Text2->clear();
  Text3->setText(kIntestazioneModuli);
  const int64_t n = righe_;
  if (n < PAGINA_PRIMA_RIGA) FINE_ELENCO = "TUTTO";
  Label2->setText(QString::number(PAGINA_PRIMA_RIGA));
  Pagina pagina(true);
  QString testo;
  int g = 0;
  int h = 0;
  for (int64_t k = PAGINA_PRIMA_RIGA; k <= n; ++k) {
    const QString modulo = riga(STAMPA_MODULO, k);
    const Pagina::Esito esito = pagina.aggiungi(modulo);
    if (esito == Pagina::Esito::Piena) {
      scriviRighe(g, testo, kRigaModuli);
      tagliaPagina(k);
      return;
    }
    Command2->setEnabled(k != n);
    if (k == n) FINE_ELENCO = "TUTTO";
    if (esito == Pagina::Esito::NuovoGruppo) {
      scriviRighe(g, testo, kRigaModuli);
      ++g;
      apriGruppo(g, pagina.cima(), "Modulo   " + modulo);
      testo = testoRiga(TIPO_STAMPA, k);
      h = 1;
    } else {
      ++h;
      twips::setHeight(Frame1[g], h * kRigaModuli + kBordoGruppo);
      twips::setHeight(Text1[g], h * kRigaModuli);
      testo += "\r\n" + testoRiga(TIPO_STAMPA, k);
    }
  }
  scriviRighe(g, testo, kRigaModuli);
  if (n >= PAGINA_PRIMA_RIGA) Label3->setText(QString::number(n));
}

// The boxes take the width of the longest row of the list, their frames
// and the page grow as much, and the main window's view scrolls across
// them. The same width for every page, so every printed page has the same
// scale.
void Form18::allargaRighe(double px) {
  // A pixel to spare for the last character's rounding.
  const double righe = std::max(righeModello_, std::ceil(px + 1) * twips::perPixel(Text1[0]));
  const double cornice = righe + twips::width(Frame1[0]) - twips::width(Text1[0]);
  for (auto [i, box] : Text1) twips::setWidth(box, righe);
  for (auto [i, frame] : Frame1) twips::setWidth(frame, cornice);
  setWidth(kLarghezzaPagina + righe - righeModello_);
}
