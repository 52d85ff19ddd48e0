#pragma once

#include <QString>

#include <cstddef>
#include <span>

// A fixed text of one or more pieces. Each piece goes in with its own insertAtSelection, in order,
// so the caret ends after the last one. Pieces are written as the product gives them, CR LF included.
// Several pieces live in a static array that the snippet only points to.
class Snippet
{
public:
    constexpr Snippet() = default;
    // One piece, written in place in a table.
    constexpr Snippet(const char16_t *text) : m_text(text) {}
    template<std::size_t N>
    constexpr Snippet(const char16_t *const (&pieces)[N]) : m_pieces(pieces) {}
    // A braced list is a temporary array, gone once the snippet is built: refused.
    template<std::size_t N>
    Snippet(const char16_t *(&&pieces)[N]) = delete;

    constexpr std::span<const char16_t *const> pieces() const
    {
        return m_text ? std::span<const char16_t *const>(&m_text, 1) : m_pieces;
    }

private:
    const char16_t *m_text = nullptr;
    std::span<const char16_t *const> m_pieces;
};

class SourceEditor;

void insertSnippet(SourceEditor &editor, const Snippet &snippet);
