#pragma once
// The places where the bus link reaches into windows of other subsystems:
// the listeners of received frames and the labels and lists that show the
// link's state. Each window sets its hooks when it loads (and empties them
// when it unloads); a hook that no window has set does nothing, so the link
// works before and without those windows. Code that listens only for a while
// (a test, a benchmark) sets a hook through `Installed`, so that it never
// outlives what it captures.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

class QIODevice;

namespace bus_hooks {

using Listener = std::function<void()>;
using TextSink = std::function<void(const QString& text)>;
// A caption with its colour (0x00BBGGRR).
using ColouredText = std::function<void(const QString& caption, uint32_t colour)>;

// ---- listeners of routed frames, in the order they are called ----
inline Listener Z_CLIMA_CONTROLLI;              // climate monitor
inline Listener SERVICE_STRINGAperSERVICE;      // service monitors
inline Listener AUTOSELEZIONE_RICEVUTO;         // autoselect of the link editor
inline Listener AUTOSELEZIONE_TIPO_MODULO;      // type answer of a new module
inline Listener AVANZATE2_GRAFICA_PER_AVANZATE2;  // constant-light window
inline Listener SERVICE_SERVIS_DUE;             // module analysis step
inline Listener DALI_RIC;                       // DALI lamp count

// ---- main page ----
inline TextSink Form3_Label33_Append;  // echo of received characters
inline TextSink Form3_Label32_Caption; // type answer of the code search
inline TextSink Form3_List1_AddItem;   // module found by the scan
inline TextSink Form3_Label2_Caption;  // number of modules found
// The received-project file that the main page has opened (raw bytes as
// Latin-1 text).
inline TextSink Form3_FileRicevuto_Write;

// ---- received-byte graph ----
inline std::function<void(int byte)> GRAFICO_GRAFICO_SERIALE;
inline TextSink GRAFICO_Label1_Caption;

// ---- LAN link state ----
inline ColouredText SERIALE_Label32_ForeColour;  // connection window: "connesso" / "Non risponde"
inline ColouredText SERVICE_Label32_BackColour;  // service window: watchdog state
inline TextSink SERVICE_Label25_2_Caption;       // service window: last chunk received

// ---- bytes written to the programmer (serial port or LAN link) ----
// Called with the device and the bytes just before every write: the one
// place where the program's own pacing of frames can be timed (a peer that
// reads late would see two frames closer together than they were sent).
inline std::function<void(const QIODevice& device, const QByteArray& bytes)> PROGRAMMER_WRITE;

// Calls a hook when a window has set it.
template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
  if (hook) hook(std::forward<Args>(args)...);
}

// Sets a hook for as long as it lives and then puts back what the hook held
// before (a window's own hook, or nothing):
//
//   QStringList frames;
//   bus_hooks::Installed dali(bus_hooks::DALI_RIC, [&] { frames << STRINGA_RICEVUTA; });
template <class Hook>
class Installed {
 public:
  Installed(Hook& hook, std::type_identity_t<Hook> value)
      : hook_(hook), previous_(std::exchange(hook, std::move(value))) {}
  ~Installed() { hook_ = std::move(previous_); }
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

 private:
  Hook& hook_;
  Hook previous_;
};

}  // namespace bus_hooks
