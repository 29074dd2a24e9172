#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vz::test {

// Pins the French regional formats for the whole test program.
void pinFrenchLocale();

// Writes bytes to a file inside dir and returns its path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes);
QByteArray readFile(const QString &path);

} // namespace vz::test
