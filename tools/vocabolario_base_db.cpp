// Build step: turns the word list of the base vocabulary into the database
// file the program installs in its data folder. The list has one word a
// line, its columns separated by tabs (word, place, object, variant, ignore,
// command, quantity); blank lines and lines starting with "#" are skipped.
// The file gets table TAB1 with the words numbered from 1 in list order.
//
// Usage: vocabolario_base_db <word list> <database file>

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kColonne = 7;

std::vector<std::string> colonne(std::string riga) {
  if (!riga.empty() && riga.back() == '\r') riga.pop_back();
  std::vector<std::string> c;
  size_t inizio = 0;
  for (size_t tab; (tab = riga.find('\t', inizio)) != std::string::npos; inizio = tab + 1)
    c.push_back(riga.substr(inizio, tab - inizio));
  c.push_back(riga.substr(inizio));
  c.resize(kColonne);
  return c;
}

bool vuotaOCommento(const std::string& riga) {
  return riga.find_first_not_of(" \t\r") == std::string::npos || riga[0] == '#';
}

int fallito(sqlite3* db, const char* cosa) {
  std::fprintf(stderr, "vocabolario_base_db: %s: %s\n", cosa, db ? sqlite3_errmsg(db) : "");
  sqlite3_close(db);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <word list> <database file>\n", argv[0]);
    return 2;
  }
  std::ifstream elenco(argv[1]);
  if (!elenco) {
    std::fprintf(stderr, "vocabolario_base_db: cannot read %s\n", argv[1]);
    return 1;
  }
  std::remove(argv[2]);
  sqlite3* db = nullptr;
  if (sqlite3_open(argv[2], &db) != SQLITE_OK) return fallito(db, "open");
  if (sqlite3_exec(db,
                   "CREATE TABLE TAB1(ID1 integer, NOME1 text, LUOGO text, OGGETTO text, VARIANTE text, "
                   "IGNORA text, COMANDO text, FORMULA text); BEGIN",
                   nullptr, nullptr, nullptr) != SQLITE_OK)
    return fallito(db, "create");
  sqlite3_stmt* ins = nullptr;
  if (sqlite3_prepare_v2(db,
                         "INSERT INTO TAB1 (ID1, NOME1, LUOGO, OGGETTO, VARIANTE, IGNORA, COMANDO, FORMULA) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                         -1, &ins, nullptr) != SQLITE_OK)
    return fallito(db, "prepare");
  int id = 0;
  for (std::string riga; std::getline(elenco, riga);) {
    if (vuotaOCommento(riga)) continue;
    const std::vector<std::string> c = colonne(riga);
    sqlite3_bind_int(ins, 1, ++id);
    for (int i = 0; i < kColonne; ++i) sqlite3_bind_text(ins, i + 2, c[i].c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(ins) != SQLITE_DONE) return fallito(db, "insert");
    sqlite3_reset(ins);
  }
  sqlite3_finalize(ins);
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fallito(db, "commit");
  return sqlite3_close(db) == SQLITE_OK ? 0 : 1;
}
