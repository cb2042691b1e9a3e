/*
 * Writes topic trees as OPML text into one growing buffer. exportContentsAsOPML puts the header
 * and body around the root topics, and both exports walk a tree through appendTopic, which opens
 * an element on reaching a topic and closes it after its last child. Labels and the title pass
 * through appendEscaped, which makes them fit for XML.
 */
#include "exchange/OutlineOPML.h"

#include <QStringView>

#include <vector>

namespace corvantis {

namespace {

constexpr QStringView kHeader = u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<opml version=\"1.0\">\r<head>\r";

void appendEscaped(QString &out, const QString &text)
{
    const qsizetype size = text.size();
    for (qsizetype index = 0; index < size; ++index) {
        const QChar character = text.at(index);
        const char16_t unit = character.unicode();
        switch (unit) {
        case u'&': out.append(u"&amp;"); continue;
        case u'<': out.append(u"&lt;"); continue;
        case u'>': out.append(u"&gt;"); continue;
        case u'"': out.append(u"&quot;"); continue;
        case u'\r': out.append(u"&#13;"); continue;
        case u'\n': out.append(u"&#10;"); continue;
        case u'\t': out.append(u"&#9;"); continue;
        default: break;
        }
        // Tab, line feed and carriage return were handled above; the other units below 0x20 have
        // no form in XML 1.0, not even as a reference.
        if (unit < 0x20 || unit == 0xFFFE || unit == 0xFFFF)
            continue;
        // A pair is copied whole and the index moves past its second half: U+1F600 is stored as
        // D83D DE00, and both units are kept. After a lone high half the next unit is still judged
        // by itself.
        if (character.isHighSurrogate()) {
            if (index + 1 < size && text.at(index + 1).isLowSurrogate()) {
                out.append(character);
                out.append(text.at(++index));
            }
            continue;
        }
        if (character.isLowSurrogate())
            continue;
        out.append(character);
    }
}

void appendOpening(QString &out, const Topic &topic)
{
    out.append(u"\r<outline text=\"");
    if (topic.label)
        appendEscaped(out, *topic.label);
    out.append(u"\">");
}

// One buffer and a stack of its own, so deep trees stay linear and off the
// call stack.
void appendTopic(QString &out, const Topic &root)
{
    struct Frame
    {
        const Topic *topic;
        qsizetype nextChild;
    };
    std::vector<Frame> stack;
    const auto enter = [&out, &stack](const Topic &topic) {
        appendOpening(out, topic);
        if (topic.hasChildren())
            stack.push_back({&topic, 0});
        else
            out.append(u"</outline>");
    };
    enter(root);
    while (!stack.empty()) {
        Frame &top = stack.back();
        const QList<Topic> &children = *top.topic->children;
        if (top.nextChild >= children.size()) {
            out.append(u"\r</outline>");
            stack.pop_back();
            continue;
        }
        // The counter moves on before enter runs, since the push_back in there may reallocate the
        // stack and leave top dangling.
        enter(children.at(top.nextChild++));
    }
}

} // namespace

QString exportTopicAsOPML(const Topic &topic)
{
    QString out;
    appendTopic(out, topic);
    return out;
}

QString exportContentsAsOPML(const Document &document, const QString &title)
{
    QString out;
    out.append(kHeader);
    out.append(u"<title>");
    appendEscaped(out, title);
    out.append(u"</title>\r</head>\r<body>");
    if (document.contents && document.contents->topics) {
        for (const Topic &topic : *document.contents->topics) {
            appendTopic(out, topic);
            out.append(u'\r');
        }
    }
    out.append(u"\r</body>\r</opml>");
    return out;
}

} // namespace corvantis
