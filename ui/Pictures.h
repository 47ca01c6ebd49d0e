// Pictures of the game, compiled into the program as resources and found by name.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

// Finds a picture by name regardless of case ("bk2" finds "BK2"); a null pixmap for an unknown name.
// With a device pixel ratio of 1.5 or more the @2x rendering is used (setDevicePixelRatio(2)), so
// the logical size stays the same.
QPixmap LoadPicture(const QString& name, qreal devicePixelRatio = 1.0);

// Every name, upper case, without @2x.
QStringList PictureNames();

// The window's icon: the program's icon at the theme's sizes up to 64 px. The pictures are decoded
// only when a size is first asked for; larger sizes come from the installed icon theme.
QIcon ProgramIcon();

// An icon that is made only when it is first drawn or measured (make runs once, then). Until then
// sizes, when given, answer which sizes it has; without them, asking for its sizes makes it.
QIcon DeferredIcon(std::function<QIcon()> make, QList<QSize> sizes = {});
