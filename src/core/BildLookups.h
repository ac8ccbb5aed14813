#pragma once
// Finding and loading the pictures of persons, clubs and titles. Picture names come from the
// data files; a name is joined to a directory only when it is a plain file name, anything
// else (and "NONE") is no picture.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <span>

#include "core/TSchiedsrichter.h"
#include "core/TSpieler.h"
#include "core/TTrainer.h"

// True for a plain file name that stays in the directory it is joined to: not empty, no "/",
// "\", ":", "..", wildcard or control character.
bool IstEinfacherDateiname(const QString& name);

// The picture file of a base name in a directory: the ".jpg" file when it exists (as spelt on
// disk), otherwise the ".bmp" file (as spelt on disk when it exists, else as built). Empty (no
// picture) for "NONE", a name that is not a plain file name and an empty directory.
QString BildDateiJpgOderBmp(const QString& verzeichnis, const QString& basisname);

// The base name of the first file (in name order, without regard to case) of the directory
// that is the base name followed by "." and an extension, as spelt on disk; "NONE" for "NONE",
// for a name that is not a plain file name and when there is no such file.
QString FindeBildDatei(const QString& verzeichnis, const QString& basisname);

// The picture of the file (BMP, JPEG or any other format Qt reads, told by its content) with
// every pixel of the colour of pixel (0, 0) transparent; a null pixmap when the file does not
// exist or cannot be read.
QPixmap LadeTransparentesBitmap(const QString& datei);
// The picture with every pixel of the colour of pixel (0, 0) transparent.
QImage MitTransparenterEckfarbe(const QImage& bild);

// Fill the picture field of every given record whose picture is "NONE" or blank, first from
// the user's picture references ("ZusatzInfo", when that file exists), then from the delivered
// ones ("BilderInfo"), both of the league whose person files LigaControl uses (StammPfad,
// StammExt); "NONE" when neither has one. Callers pass exactly the records to fill (for a list
// numbered from 1, elements 1 to n). Coaches: only records of kind "T"; every compact entry.
void SpielerBilderSetzen(std::span<TSpieler> spieler);
void SchiedsrichterBilderSetzen(std::span<TSchiedsrichter> schiedsrichter);
void TrainerBilderSetzen(std::span<TTrainer> trainer);
void TrainerBilderSetzen(std::span<TTrainerKurz> trainer);
