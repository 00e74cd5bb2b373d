#pragma once
// Helpers shared by the gateway transfer's files.

#include <QAbstractSocket>
#include <QByteArray>
#include <QString>
#include <QTcpSocket>
#include <optional>

namespace gateway_transfer {

bool connected(const QAbstractSocket* s);
// A message box telling the user why the operation stopped.
void showError(const QString& text);
// Sends bytes on a connected socket; on a closed one tells the user and
// returns false.
bool sendOn(QTcpSocket* socket, const QByteArray& bytes);
// The whole file to send, or none (the user told why) when it is missing or
// longer than a header can announce.
std::optional<QByteArray> readFileToSend(const QString& programPath);

}  // namespace gateway_transfer
