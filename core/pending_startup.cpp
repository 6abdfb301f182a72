// Stand-ins for routines of other concerns that are still being built.

#include <QByteArray>

#include "core/basExecute.h"
#include "core/basWords.h"
#include "core/frmPellorin.h"

#if !__has_include("platform/sound.h")
QByteArray LoadResData(int) { return QByteArray(); }
void PlaySoundMemory(const QByteArray&) {}
#endif

void frmPellorin::BotonNuevo() {}
void frmPellorin::BotonIntro() {}
void frmPellorin::BotonRespuesta() {}
void frmPellorin::ColorFall() {}
