#pragma once

#include "document/pageencoding.h"

#include <QByteArray>
#include <QByteArrayView>

// The bytes a page of this encoding is saved as when read and saved again unedited: the same
// bytes, with every line break (CR LF, lone CR, lone LF, in the encoding's own units) as CR LF.
QByteArray withCrLfLineBreaks(QByteArrayView bytes, PageEncoding encoding);
