// Build step for the tests: writes a function that gives every mutable
// inline variable declared at namespace scope in the program's headers (the
// shared variables of VARIABILI, the bus hooks ...) the value it starts the
// process with, by reading the declarations themselves:
//
//   inline QString NOME_PROGETTO;                    -> NOME_PROGETTO = decltype(NOME_PROGETTO){};
//   inline int64_t MAX_OUT_UNIVOCO = -1;             -> MAX_OUT_UNIVOCO = -1;
//   inline TextArray<2> ELENCO_PID({500, 7});        -> ELENCO_PID = decltype(ELENCO_PID)({500, 7});
//   inline QString CLASSE_E1, CLASSE_E2;             -> both, as the first
//   inline QString ELENCO_PREFERENZE[21][5];         -> every element emptied
//
// A test process that runs several cases puts these back between cases
// (tests/fixtures/case_isolation.cpp), so a variable added to a header is
// reset without anyone listing it. A declaration that starts a line with
// `inline` and that this reader cannot take apart stops the build, rather
// than being left out.
//
// Usage: inline_state_reset OUTPUT SOURCE_ROOT HEADER...
// (headers as absolute paths under SOURCE_ROOT, included relative to it).

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

bool startsWith(const std::string& s, const std::string& p) { return s.compare(0, p.size(), p) == 0; }

bool isIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The line without a trailing // comment (none of the declarations holds
// "//" inside a string).
std::string withoutComment(const std::string& line) {
  const size_t at = line.find("//");
  return at == std::string::npos ? line : line.substr(0, at);
}

// Positions of the top-level characters of `s` that are in `stops`,
// outside brackets of every kind and outside string literals.
std::vector<size_t> topLevel(const std::string& s, const std::string& stops) {
  std::vector<size_t> out;
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (quoted) {
      if (c == '\\') ++i;
      else if (c == '"') quoted = false;
      continue;
    }
    if (c == '"') {
      quoted = true;
      continue;
    }
    if (depth == 0 && stops.find(c) != std::string::npos) out.push_back(i);
    if (c == '<' || c == '(' || c == '{' || c == '[') ++depth;
    if (c == '>' || c == ')' || c == '}' || c == ']') --depth;
  }
  return out;
}

struct Variable {
  std::string name;
  std::string init;  // "", "= expr", "(...)" or "{...}"
  bool array = false;
};

// One declarator after the type: NAME, NAME[..].., NAME = expr, NAME(..),
// NAME{..}. False when it is none of these.
bool readDeclarator(const std::string& text, Variable& v) {
  const std::string d = trim(text);
  size_t i = 0;
  while (i < d.size() && isIdent(d[i])) ++i;
  if (i == 0 || std::isdigit(static_cast<unsigned char>(d[0]))) return false;
  v.name = d.substr(0, i);
  std::string rest = trim(d.substr(i));
  while (!rest.empty() && rest[0] == '[') {
    const size_t close = rest.find(']');
    if (close == std::string::npos) return false;
    v.array = true;
    rest = trim(rest.substr(close + 1));
  }
  if (rest.empty()) return true;
  if (v.array) return false;  // an array with its own initial values: not read
  if (rest[0] == '=' || rest[0] == '(' || rest[0] == '{') {
    v.init = rest;
    return true;
  }
  return false;
}

// The variables a declaration line declares ("inline" and ";" taken off);
// false when it cannot be read.
bool readDeclaration(const std::string& body, std::vector<Variable>& out) {
  // The type ends before the first declarator: the last name before the
  // first top-level '=', '(', '{', '[' or ',' (or the end).
  const std::vector<size_t> stops = topLevel(body, "=({[,");
  const size_t headEnd = stops.empty() ? body.size() : stops.front();
  std::string head = body.substr(0, headEnd);
  while (!head.empty() && std::isspace(static_cast<unsigned char>(head.back()))) head.pop_back();
  size_t nameStart = head.size();
  while (nameStart > 0 && isIdent(head[nameStart - 1])) --nameStart;
  if (nameStart == head.size() || trim(head.substr(0, nameStart)).empty()) return false;
  const std::string declarators = body.substr(nameStart);
  size_t from = 0;
  for (size_t comma : topLevel(declarators, ",")) {
    Variable v;
    if (!readDeclarator(declarators.substr(from, comma - from), v)) return false;
    out.push_back(v);
    from = comma + 1;
  }
  Variable v;
  if (!readDeclarator(declarators.substr(from), v)) return false;
  out.push_back(v);
  return true;
}

std::string assignment(const Variable& v) {
  if (v.array) return "  ::inline_state_reset::clear(" + v.name + ");\n";
  if (v.init.empty()) return "  " + v.name + " = decltype(" + v.name + "){};\n";
  if (v.init[0] == '=') return "  " + v.name + " " + v.init + ";\n";
  return "  " + v.name + " = decltype(" + v.name + ")" + v.init + ";\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: inline_state_reset OUTPUT SOURCE_ROOT HEADER...\n";
    return 2;
  }
  const std::string output = argv[1];
  std::string root = argv[2];
  if (!root.empty() && root.back() != '/') root += '/';
  std::ostringstream includes, bodies, calls;
  int functions = 0;
  bool failed = false;
  for (int a = 3; a < argc; ++a) {
    const std::string path = argv[a];
    std::ifstream in(path);
    if (!in) {
      std::cerr << path << ": cannot be read\n";
      return 1;
    }
    // Declarations by namespace, in the order the header gives them.
    std::vector<std::string> namespaces;  // open ones, outermost first
    std::vector<std::pair<std::string, std::string>> blocks;  // namespace, assignments
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (startsWith(line, "namespace ") && line.find('{') != std::string::npos) {
        std::string name = trim(line.substr(10, line.find('{') - 10));
        namespaces.push_back(name);
        continue;
      }
      if (startsWith(line, "}") && line.find("namespace") != std::string::npos && !namespaces.empty()) {
        namespaces.pop_back();
        continue;
      }
      if (!startsWith(line, "inline ")) continue;
      const std::string code = trim(withoutComment(line));
      if (startsWith(code, "inline constexpr ") || startsWith(code, "inline const ")) continue;
      if (code.empty() || code.back() != ';') continue;  // a function with its body
      const std::string body = trim(code.substr(7, code.size() - 8));
      // A function declared here and defined elsewhere: "name(type arg)".
      std::vector<Variable> vars;
      if (!readDeclaration(body, vars) || namespaces.empty() || namespaces.back().empty()) {
        std::cerr << path << ":" << number << ": a declaration this reader cannot take apart: " << line << "\n";
        failed = true;
        continue;
      }
      std::string qualified;
      for (const std::string& n : namespaces) qualified += (qualified.empty() ? "" : "::") + n;
      if (blocks.empty() || blocks.back().first != qualified) blocks.emplace_back(qualified, "");
      for (const Variable& v : vars) blocks.back().second += assignment(v);
    }
    if (blocks.empty()) continue;
    includes << "#include \"" << (startsWith(path, root) ? path.substr(root.size()) : path) << "\"\n";
    for (const auto& [ns, assignments] : blocks) {
      const std::string fn = "resetInlineState" + std::to_string(functions++);
      bodies << "namespace " << ns << " {\nstatic void " << fn << "() {\n" << assignments << "}\n}  // namespace "
             << ns << "\n\n";
      calls << "  ::" << ns << "::" << fn << "();\n";
    }
  }
  if (failed) return 1;
  std::ostringstream out;
  out << "// Written at build time by tools/inline_state_reset.cpp from the program's\n"
         "// headers; do not edit.\n"
      << includes.str()
      << "\n#include <cstddef>\n\nnamespace inline_state_reset {\n"
         "template <class T>\nvoid clear(T& v) {\n  v = T{};\n}\n"
         "template <class T, std::size_t N>\nvoid clear(T (&a)[N]) {\n  for (T& e : a) clear(e);\n}\n"
         "}  // namespace inline_state_reset\n\n"
      << bodies.str() << "namespace fixtures {\nvoid resetInlineState() {\n" << calls.str() << "}\n}  // namespace fixtures\n";
  std::ofstream file(output);
  file << out.str();
  return file ? 0 : 1;
}
