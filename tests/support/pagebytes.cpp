/*
 * Walks the bytes one code unit at a time, one byte or, for UTF-16, two in the encoding's byte
 * order, and writes every CR, LF or CR LF as CR LF.
 */
#include "pagebytes.h"

QByteArray withCrLfLineBreaks(QByteArrayView bytes, PageEncoding encoding)
{
    const bool utf16 = isUtf16(encoding);
    const qsizetype unitSize = utf16 ? 2 : 1;
    const QByteArray cr = !utf16 ? QByteArray("\r")
        : isUtf16BigEndian(encoding) ? QByteArray("\0\r", 2) : QByteArray("\r\0", 2);
    const QByteArray lf = !utf16 ? QByteArray("\n")
        : isUtf16BigEndian(encoding) ? QByteArray("\0\n", 2) : QByteArray("\n\0", 2);
    QByteArray result;
    result.reserve(bytes.size() * 2);
    qsizetype i = 0;
    // A UTF-16 page counts its units from the byte-order mark on.
    while (i + unitSize <= bytes.size()) {
        const QByteArrayView unit = bytes.sliced(i, unitSize);
        i += unitSize;
        if (unit == cr || unit == lf) {
            // A CR followed by LF is a single break, so LF is skipped: CR LF LF gives CR LF CR LF.
            if (unit == cr && i + unitSize <= bytes.size() && bytes.sliced(i, unitSize) == lf)
                i += unitSize;
            result += cr + lf;
        } else {
            result += unit;
        }
    }
    // A trailing odd byte of a UTF-16 page fits no unit and is copied unchanged.
    result += bytes.sliced(i);
    return result;
}
