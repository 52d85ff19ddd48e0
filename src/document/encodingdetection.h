#pragma once

#include "document/pageencoding.h"

#include <QByteArrayView>

// Decides from a file's bytes which encoding its page is in; see the rule in the source.
PageEncoding detectPageEncoding(QByteArrayView bytes);
