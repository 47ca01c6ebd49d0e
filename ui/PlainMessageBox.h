// Message boxes whose texts are shown exactly as given: a partner's words, an address the player
// typed, a file path or a system report may hold anything, and none of it is read as markup.
#pragma once

#include <QMessageBox>
#include <QString>

// Runs a modal box over parent with the parent's title. A non-empty detail goes on a line of its
// own below the text. Returns the button pressed. A filter given sees the box's events first.
QMessageBox::StandardButton RunPlainMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                               const QString& detail, QMessageBox::StandardButtons buttons,
                                               QObject* filter = nullptr);
