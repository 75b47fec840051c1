#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace zeichner {

// Base pictures use the 10:7 page the program starts new documents with.
constexpr int kBasisBreite = 1200;
constexpr int kBasisHoehe = 840;

// A transparent ARGB picture.
QImage neuesBild(int breite, int hoehe);

// Writes the picture as PNG into ordner/name, creating the folder; exits on failure so that
// a half-drawn set is never committed unnoticed.
void speichern(const QImage& bild, const QDir& ordner, const QString& name);

// An antialiased painter with the usual settings of all pictures.
void vorbereiten(QPainter& p);

// Warm paper with a faint grain and a soft frame; the common ground of text pages.
void papier(QPainter& p, int breite, int hoehe, QColor grund, QColor rahmen);

// A fluffy cloud made of overlapping circles, centred at (x, y), about breite wide.
void wolke(QPainter& p, double x, double y, double breite);

// A simple leaf shape from its stem point in direction winkel (degrees), laenge long.
QPainterPath blattform(QPointF stiel, double winkel, double laenge, double breite);

// Closed blob through n points around a centre with the given radius and wobble (0..1).
QPainterPath klecks(QPointF mitte, double radius, double wackel, int punkte, unsigned saat);

} // namespace zeichner
