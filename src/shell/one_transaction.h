#pragma once
// A piece of work on the open project that is stored whole or not at all,
// with the failure told to the user.

#include <QString>
#include <functional>

class MDIForm1;

namespace shell {

// Runs `work` on the main window in one transaction of the project
// connection. On a database error nothing of it stays, and a message box
// says `failure`, then the file and why in the user's words
// (db::userMessage); the result is false.
bool inOneTransaction(const QString& failure, const std::function<void(MDIForm1&)>& work);

}  // namespace shell
