/*
 * Walks the text of an XML property list once, from one '<' to the next, and refuses it when
 * containers nest too deep or a dictionary has too many keys. The loop in scan() hands each '<' to
 * step(), which picks a handler; the handler gives the position after the construct, or npos to
 * stop. Depth is the sum of a stack of open containers and a count of doubtful openings that never
 * goes down. A refusal is stored as text first and copied to the caller when the loop sees npos.
 */
#include "support/XmlPlistCheck.h"

#include <string_view>
#include <vector>

namespace corvantis::plist {

namespace {

bool isNameEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '/' || c == '>';
}

// Whether the text at `at` starts with `word`, ignoring ASCII case.
bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view word)
{
    // `at` must not lie past the end of the text: the subtraction is unsigned and would wrap round
    // to a huge length.
    if (text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61) and leaves 'a' as it is, so `word`
        // must be given in lower case.
        if ((text[at + i] | 0x20) != word[i])
            return false;
    }
    return true;
}

class XmlScanner
{
public:
    XmlScanner(std::string_view text, int maxDepth, qsizetype maxKeys)
        : m_text(text)
        , m_maxDepth(maxDepth)
        , m_maxKeys(maxKeys)
    {
    }

    bool scan(QString *problem)
    {
        std::size_t at = 0;
        while ((at = m_text.find('<', at)) != std::string_view::npos) {
            at = step(at);
            if (at == std::string_view::npos) {
                // `problem` may be null; it is written only on a refusal and keeps its old value
                // on success.
                if (problem)
                    *problem = m_problem;
                return false;
            }
        }
        return true;
    }

private:
    struct OpenContainer
    {
        bool isDictionary;
        qsizetype keys;
    };

    // Handles the construct starting with the '<' at `at`; gives the position
    // after it, or npos when the text is rejected.
    std::size_t step(std::size_t at)
    {
        // A '<' that ends the text goes to openTag() with an empty name, and skipTag() then
        // rejects it as not terminated.
        const char next = at + 1 < m_text.size() ? m_text[at + 1] : '\0';
        if (next == '/')
            return closeTag(at + 2);
        if (next == '?')
            return skipUntil(at + 2, "?>", "an unterminated processing instruction");
        if (next != '!')
            return openTag(at + 1);
        if (startsWith(at, "<!--"))
            return skipUntil(at + 4, "-->", "an unterminated comment");
        if (startsWith(at, "<![CDATA["))
            return skipUntil(at + 9, "]]>", "an unterminated CDATA section");
        return skipTag(at + 2, true);
    }

    bool startsWith(std::size_t at, std::string_view prefix) const
    {
        return m_text.substr(at, prefix.size()) == prefix;
    }

    std::size_t openTag(std::size_t nameStart)
    {
        const std::string_view name = nameAt(nameStart);
        const std::size_t end = skipTag(nameStart + name.size(), false);
        if (end == std::string_view::npos)
            return end;
        // `end` is one past the '>', so the character before the '>' is at end - 2.
        const bool selfClosing = m_text[end - 2] == '/';
        // A key counts only toward the innermost open container, and only if that is a dictionary.
        // The count goes up before the comparison: with a limit of 2, the third key is refused.
        if (name == "key" && !m_open.empty() && m_open.back().isDictionary
            && ++m_open.back().keys > m_maxKeys)
            return reject(QStringLiteral("a dictionary holds more than %1 keys").arg(m_maxKeys));
        // A name that differs in case or merely begins with "array" or "dict" is still pushed, but
        // closeTag() ignores closing tags with such names, so they do not lower the depth.
        const bool exact = name == "array" || name == "dict";
        if (!exact && !startsWithIgnoringCase(name, 0, "array") && !startsWithIgnoringCase(name, 0, "dict"))
            return end;
        // libplist reads a self-closing container as empty only inside
        // another one: as the root it takes what follows as its content.
        const bool closesAtOnce = exact && selfClosing && !m_open.empty();
        // Pushed before the check even if it closes at once, so that an empty container one level
        // too deep is refused as well.
        m_open.push_back({name == "dict", 0});
        const bool shallowEnough = checkDepth();
        if (closesAtOnce)
            m_open.pop_back();
        return shallowEnough ? end : std::string_view::npos;
    }

    std::size_t closeTag(std::size_t nameStart)
    {
        const std::string_view name = nameAt(nameStart);
        const std::size_t end = skipTag(nameStart + name.size(), false);
        if (end == std::string_view::npos || (name != "array" && name != "dict"))
            return end;
        if (m_open.empty())
            return reject(QStringLiteral("a closing tag has no opening tag"));
        m_open.pop_back();
        return end;
    }

    std::string_view nameAt(std::size_t start) const
    {
        std::size_t end = start;
        while (end < m_text.size() && !isNameEnd(m_text[end]))
            ++end;
        return m_text.substr(start, end - start);
    }

    // Skips the rest of a tag up to its '>', reading quoted values whole;
    // gives the position after the '>'. A doctype with an internal subset is
    // rejected: honest property lists have none.
    std::size_t skipTag(std::size_t from, bool isDoctype)
    {
        if (from < m_text.size() && m_text[from] == '>')
            return from + 1;
        std::size_t at = from;
        while (at < m_text.size()) {
            const char c = m_text[at];
            if (c == '>')
                return countUnsureOpens(from, at) ? at + 1 : std::string_view::npos;
            if (c == '"' || c == '\'') {
                const std::size_t close = m_text.find(c, at + 1);
                if (close == std::string_view::npos)
                    break;
                at = close + 1;
                continue;
            }
            if (c == '[' && isDoctype)
                return reject(QStringLiteral("the doctype has an internal subset"));
            ++at;
        }
        return reject(QStringLiteral("a tag is not terminated"));
    }

    std::size_t skipUntil(std::size_t from, std::string_view terminator, const char *what)
    {
        const std::size_t end = m_text.find(terminator, from);
        if (end == std::string_view::npos)
            return reject(QStringLiteral("the text ends inside %1").arg(QLatin1StringView(what)));
        return countUnsureOpens(from, end) ? end + terminator.size() : std::string_view::npos;
    }

    // Counts every array or dictionary tag inside text that libplist may read
    // differently from us, as opened for good.
    bool countUnsureOpens(std::size_t from, std::size_t to)
    {
        // Cut at `to` but not at the front, so positions still match m_text and no name is matched
        // across the end.
        const std::string_view region = m_text.substr(0, to);
        for (std::size_t at = region.find('<', from); at != std::string_view::npos; at = region.find('<', at + 1)) {
            if (startsWithIgnoringCase(region, at + 1, "array") || startsWithIgnoringCase(region, at + 1, "dict")) {
                ++m_unsureOpens;
                if (!checkDepth())
                    return false;
            }
        }
        return true;
    }

    bool checkDepth()
    {
        // With a limit of 3, one doubtful opening leaves room for two real levels: a third gives 3
        // + 1 = 4 and is refused.
        if (qsizetype(m_open.size()) + m_unsureOpens <= m_maxDepth)
            return true;
        reject(QStringLiteral("arrays and dictionaries are nested deeper than %1 levels").arg(m_maxDepth));
        return false;
    }

    // Gives npos so that a handler can record the reason and stop the scan in one statement.
    std::size_t reject(const QString &problem)
    {
        m_problem = problem;
        return std::string_view::npos;
    }

    // A view, not a copy: the caller's bytes must stay alive and unchanged while the scanner is in
    // use.
    std::string_view m_text;
    int m_maxDepth;
    qsizetype m_maxKeys;
    std::vector<OpenContainer> m_open;
    qsizetype m_unsureOpens = 0;
    QString m_problem;
};

} // namespace

bool checkXmlPlist(QByteArrayView text, int maxDepth, qsizetype maxKeys, QString *problem)
{
    XmlScanner scanner(std::string_view(text.data(), std::size_t(text.size())), maxDepth, maxKeys);
    return scanner.scan(problem);
}

} // namespace corvantis::plist
