// Placeholder reading of the settings file until the real one lands; remove
// this file when core/frmPellorin_settings.cpp defines these methods.

#include "core/frmPellorin.h"

frmPellorin::LecturaConf frmPellorin::LeerConfiguracion()
{
    return LecturaConf::SinArchivo;
}

void frmPellorin::ConfLoad() {}
