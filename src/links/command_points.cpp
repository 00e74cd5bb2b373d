// The command-point list (the commanding side of a link) for the link
// editor and the climate window: the physical inputs grouped by input
// letter, the virtual inputs, the internal dimmers, the calculation points
// and the module-presence events. The extended and special event sources
// are appended by event_sources.cpp.
//
// Each group is announced as the pending header; the filler shows it right
// above the group's first entry that it really adds, so a group whose
// entries are all filtered out shows no header.

#include <QComboBox>
#include <QStringBuilder>
#include <array>
#include <vector>

#include "climate_lighting/z_clima.h"
#include "kit/controls.h"
#include "link_editor/form9.h"
#include "links/command_points.h"
#include "links/list_fillers.h"
#include "shared/variabili.h"
#include "shared/variabili_elenchi.h"
#include "shell/mdiform1.h"
#include "system/values.h"

using namespace VARIABILI;
using namespace Qt::StringLiterals;
using values::Val;

namespace punti_comando {

void annunciaGruppo(const QString& intestazione) {
  VOCE_INIZIALE_IN_ATTESA = "SI";
  TESTO_VOCE_INIZIALE = intestazione;
}

QString somma(const QString& numero, int piu) { return QString::number(elenchi::intero(numero) + piu); }

void aggiungi(const QString& id, const QString& testo, const QString& evento, const QString& tag,
              const QString& lettera, const QString& genere, const QString& codice) {
  FUNZIONI_COMUNI::AGGIUNGI_TRASMITTENTE_A_ELENCO(id, testo, evento, tag, lettera, genere, codice, QString());
}

PuntiUno::PuntiUno(MDIForm1& m) {
  m.RS2.Open("Select codice, ID From nick WHERE campo = '1' ORDER BY rowid", m.CN);
  const auto codice = m.RS2("codice"), id = m.RS2("ID");
  db::forEachRow(m.RS2, [&] {
    const QString chiave = codice.text().toUpper();
    if (!ids_.contains(chiave)) ids_.insert(chiave, id.text());
  });
}

QString PuntiUno::id(const QString& codice) const { return ids_.value(codice.toUpper()); }

}  // namespace punti_comando

using namespace punti_comando;

namespace {

// The four kinds of points the command list offers, in the order of their
// groups. Each kind is a LIKE pattern, as the list has always matched it.
enum Gruppo { Ingressi, Virtuali, VariatoriInterni, Calcolo, NumeroGruppi };

// A named point of the command list, as read once.
struct Punto {
  int gruppo;
  QString id, nick, filo, ing /* first letter of Ing */, codice, campo;
  QStringView tipoModulo() const { return QStringView(codice).mid(4, 2); }
};

// The points of the four kinds in name order, read with one query (limited
// to the module addresses of FILTRO_CODICE_COMANDI when it is set).
// `righe` counts every row of a kind, `punti` keeps the named ones: an
// unnamed point gives no entry, but a kind with rows still announces its
// header.
struct PuntiPerGruppo {
  std::array<int64_t, NumeroGruppi> righe{};
  std::vector<Punto> punti;
};

PuntiPerGruppo leggiPunti(MDIForm1& m) {
  const elenchi::GruppiLike g = elenchi::gruppiLike("tipologia", {"INPUT", "I_VIRT", "DIMMER_N", "CALCOLO"});
  QString q = "Select ID, nick, numero_filo, Ing, codice, campo, " + g.gruppo + " AS gruppo From nick WHERE " +
              g.filtro;
  db::Values filtro;
  if (!FILTRO_CODICE_COMANDI.isEmpty()) {
    q += "  AND substr(codice,1,4)  LIKE ?";
    filtro = {FILTRO_CODICE_COMANDI};
  }
  m.RS.Open(q + " ORDER BY nick ASC", m.CN, filtro);

  PuntiPerGruppo out;
  // The fields are found once, not once per row.
  const auto gruppo = m.RS("gruppo"), id = m.RS("ID"), nick = m.RS("nick"), filo = m.RS("numero_filo"),
             ing = m.RS("Ing"), codice = m.RS("codice"), campo = m.RS("campo");
  db::forEachRow(m.RS, [&] {
    const auto g = static_cast<int>(gruppo.integer());
    ++out.righe[size_t(g)];
    QString nome = nick.text();
    if (nome.isEmpty()) return;
    QString lettera = ing.text();
    lettera.truncate(1);
    out.punti.push_back({g, id.text(), std::move(nome), filo.text(), std::move(lettera), codice.text(), campo.text()});
  });
  return out;
}

// Entries of one contact input (first group).
void contatto(const Punto& p) {
  const QStringView tipo = p.tipoModulo();
  const QString& nick = p.nick;
  const QString& filo = p.filo;
  const QString& id = p.id;
  const QString& codice = p.codice;
  if (tipo == u"1F" && Val(p.campo) == 8) return;
  const QString base = (nick.startsWith(u"SLAVE") || nick.startsWith(u"slave")) ? u"200"_s : filo;
  const QString tag = tipo == u"1A" ? u"TAG"_s : QString();
  const QString l = ING_CORRENTE;
  // The name followed by the text of an input's other entries.
  auto piu = [&](size_t msg) -> QString { return nick % u"   " % MSG[msg]; };
  if (l == u"I" || l == u"P" || l == u"i" || l == u"p" || l == u"N") {
    if (tipo == u"1A")
      aggiungi(id, nick, base, tag, u"TG"_s, u"INPUT"_s, codice);
    else if (tipo == u"0C")
      aggiungi(id, nick, somma(base, 200), QString(), u"TA"_s, u"TASTIERA"_s, codice);
    else
      aggiungi(id, nick, base, QString(), l, u"INPUT"_s, codice);
  } else if (l == u"T") {
    aggiungi(id, nick, base, tag, tipo == u"1A" ? u"TG"_s : u"t"_s, u"INPUT"_s, codice);
    aggiungi(id, piu(76), somma(filo, 8), tag, u"T"_s, u"INPUT"_s, codice);
  } else if (l == u"n") {
    aggiungi(id, piu(485), filo, QString(), u"n"_s, u"INPUT"_s, codice);
    aggiungi(id, piu(486), somma(filo, 56), QString(), u"n"_s, u"INPUT"_s, codice);
    aggiungi(id, piu(487), somma(filo, 64), QString(), u"n"_s, u"INPUT"_s, codice);
    aggiungi(id, piu(488), somma(filo, 72), QString(), u"n"_s, u"INPUT"_s, codice);
  } else if (l == u"Q") {
    aggiungi(id, piu(485), filo, QString(), u"Q"_s, u"INPUT"_s, codice);
    aggiungi(id, piu(537), somma(filo, 8), QString(), u"T"_s, u"INPUT"_s, codice);
    aggiungi(id, piu(486), somma(filo, 56), QString(), u"Q"_s, u"INPUT"_s, codice);
    aggiungi(id, piu(487), somma(filo, 64), QString(), u"Q"_s, u"INPUT"_s, codice);
    aggiungi(id, piu(488), somma(filo, 72), QString(), u"Q"_s, u"INPUT"_s, codice);
  }
}

// The five passes over the input points: contacts, remotes, analog inputs,
// sensors, thermostats.
void passiIngressi(const std::vector<Punto>& punti) {
  struct Passo {
    int intestazione;
    QString lettere;
  };
  const Passo passi[] = {{425, "IPipNTnQ"}, {427, "R"}, {428, "VAD"}, {429, "GbLMKU"}, {430, "JWX"}};
  for (const Passo& passo : passi) {
    annunciaGruppo(MSG[size_t(passo.intestazione)]);
    for (const Punto& p : punti) {
      if (p.gruppo != Ingressi) continue;
      ING_CORRENTE = p.ing;
      if (ING_CORRENTE.isEmpty() || !passo.lettere.contains(ING_CORRENTE)) continue;
      if (passo.intestazione == 425) {
        contatto(p);
        continue;
      }
      const QString evento = ING_CORRENTE == u"W" ? u"2"_s : p.filo;
      aggiungi(p.id, p.nick, evento, QString(), ING_CORRENTE, u"INPUT"_s, p.codice);
    }
  }
}

}  // namespace

void MDIForm1::CARICA_PUNTI_TRASMITTENTI(const QString& perFinestra) {
  FINESTRA_COMANDI = perFinestra == "Z_CLIMA" ? perFinestra : QStringLiteral("Form9");
  // Each window keeps its own items and rows, so a rebuild for one window
  // never shifts or duplicates the other's list.
  if (FINESTRA_COMANDI == "Z_CLIMA") {
    events::clearItems(Forms::get<Z_CLIMA>().Combo_COMANDI);
    ELENCO_COMANDI_CLIMA.ReDim({5000, 7});
  } else {
    events::clearItems(Forms::get<Form9>().Combo_COMANDI);
    ELENCO_COMANDI.ReDim({5000, 7});
  }

  const PuntiPerGruppo punti = leggiPunti(*this);
  if (punti.righe[Ingressi] > 0) passiIngressi(punti.punti);

  if (punti.righe[Virtuali] > 0) annunciaGruppo(MSG[464]);
  for (const Punto& p : punti.punti)
    if (p.gruppo == Virtuali) aggiungi(p.id, p.nick, somma(p.filo, 124), QString(), u"V"_s, u"INPUT"_s, p.codice);

  // Internal dimmers follow under the header still pending.
  for (const Punto& p : punti.punti)
    if (p.gruppo == VariatoriInterni && p.tipoModulo() == u"65")
      aggiungi(p.id, "Variatore interno " + p.nick, p.filo, QString(), u"V"_s, u"INPUT"_s, p.codice);

  if (punti.righe[Calcolo] > 0) annunciaGruppo(QString(41, ' ') + "-------FUNZIONE DI CALCOLO--------");
  for (const Punto& p : punti.punti)
    if (p.gruppo == Calcolo) aggiungi(p.id, p.nick, somma(p.filo, 124), QString(), u"A"_s, u"INPUT"_s, p.codice);

  RS.Open("Select Codice, nome From attive WHERE SET1 <> '000'  AND SET1 <> '' ORDER BY ID", CN);
  if (RS.isEOF()) return;  // no module
  annunciaGruppo(MSG[431]);
  const PuntiUno puntiUno(*this);
  db::forEachRow(RS, [&] {
    const QString codice = RS.text("Codice");
    aggiungi(puntiUno.id(codice), MSG[122] + RS.text("nome") + "  cod. " + codice, u"252"_s, u"PRESENZA"_s, u"EP"_s,
             "PRESENZA", codice);
  });
}
