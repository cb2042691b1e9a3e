/*
 * Tests of the document model and of the bindings that read and write through it. A change goes in
 * as a whole new document value: a test copies the current one, edits the copy and hands it to the
 * model, which records an undo step if the value differs. A topic binding keeps a path of steps,
 * an index with an identifier, and looks the topic up again when used, so it survives siblings
 * coming and going. When the lookup fails, get() yields nothing and set() returns false without
 * touching the document.
 */
#include "document/Bindings.h"
#include "document/DocumentModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace corvantis;

namespace {

// The label starts out equal to the identifier, so a test can tell by label which topic was
// written. With no children given, the list is present but empty, not absent.
Topic topicNamed(const QString &identifier, QList<Topic> children = {})
{
    Topic topic(identifier);
    topic.label = identifier;
    topic.children = std::move(children);
    return topic;
}

// Roots A (children A1, A2 with A2a, A3) and B (child B1).
Document sampleDocument()
{
    Document document = Document::makeNew();
    document.contents->topics =
        QList<Topic>{topicNamed("A", {topicNamed("A1"), topicNamed("A2", {topicNamed("A2a")}), topicNamed("A3")}),
                     topicNamed("B", {topicNamed("B1")})};
    return document;
}

TopicBinding bindingTo(DocumentModel &model, QList<TopicBinding::Step> path)
{
    return TopicBinding(&model, std::move(path));
}

Topic relabelled(Topic topic, const QString &label)
{
    topic.label = label;
    return topic;
}

} // namespace

TEST(DocumentModel, EachChangeIsOneUndoStepThatRestoresThePreviousValue)
{
    const Document original = sampleDocument();
    DocumentModel model(original);
    QSignalSpy changed(&model, &DocumentModel::documentChanged);

    Document edited = original;
    edited.viewState->zoomScale = 2.5;
    model.setDocument(edited, QStringLiteral("Zoom"));
    EXPECT_EQ(model.document(), edited);
    EXPECT_EQ(model.undoStack()->count(), 1);
    EXPECT_EQ(model.undoStack()->undoText(), QStringLiteral("Zoom"));
    EXPECT_EQ(changed.count(), 1);

    // An equal value records nothing and changes nothing.
    model.setDocument(edited);
    EXPECT_EQ(model.undoStack()->count(), 1);
    EXPECT_EQ(changed.count(), 1);

    model.undoStack()->undo();
    EXPECT_EQ(model.document(), original);
    EXPECT_EQ(changed.count(), 2);
    model.undoStack()->redo();
    EXPECT_EQ(model.document(), edited);
    EXPECT_EQ(changed.count(), 3);

    // Unlike setDocument, replaceDocument brings the old value back without an undo step: the
    // count stays at 1 while the signal still fires.
    model.replaceDocument(original);
    EXPECT_EQ(model.undoStack()->count(), 1);
    EXPECT_EQ(changed.count(), 4);
}

TEST(DocumentModel, MacroGroupsSeveralChangesIntoOneStep)
{
    const Document original = sampleDocument();
    DocumentModel model(original);
    const TopicBinding a1 = bindingTo(model, {{0, "A"}, {0, "A1"}});
    const TopicBinding b = bindingTo(model, {{1, "B"}});

    // Both set() calls push their own change; inside the macro Qt's undo stack makes them children
    // of one command, so one undo takes back both.
    model.undoStack()->beginMacro(QStringLiteral("Rename"));
    ASSERT_TRUE(a1.set(relabelled(*a1.get(), "one")));
    ASSERT_TRUE(b.set(relabelled(*b.get(), "two")));
    model.undoStack()->endMacro();
    ASSERT_EQ(model.undoStack()->count(), 1);
    const Document renamed = model.document();

    model.undoStack()->undo();
    EXPECT_EQ(model.document(), original);
    model.undoStack()->redo();
    EXPECT_EQ(model.document(), renamed);
    EXPECT_EQ(a1.get()->label, QStringLiteral("one"));
    EXPECT_EQ(b.get()->label, QStringLiteral("two"));
}

TEST(DocumentBinding, ReadsAndWritesTheWholeDocumentWhileTheModelLives)
{
    auto model = std::make_unique<DocumentModel>(sampleDocument());
    const DocumentBinding binding(model.get());
    ASSERT_TRUE(binding.isValid());
    Document edited = *binding.get();
    edited.contents->topics->removeFirst();
    binding.set(edited);
    EXPECT_EQ(model->document(), edited);
    EXPECT_EQ(model->undoStack()->count(), 1);

    model.reset();
    EXPECT_FALSE(binding.isValid());
    EXPECT_EQ(binding.get(), std::nullopt);
    // Writing through a binding whose model is gone must simply do nothing; there is no result to
    // check.
    binding.set(edited);
}

TEST(TopicBinding, WritesTheRightTopicAfterAnEarlierSiblingWasRemoved)
{
    DocumentModel model(sampleDocument());
    const TopicBinding a3 = bindingTo(model, {{0, "A"}, {2, "A3"}});
    const TopicBinding b = bindingTo(model, {{1, "B"}});

    // The path recorded for A3 says 0 then 2, but after this edit the topic stands at 1 then 1.
    // The indices alone would miss it; the identifiers lead to it.
    Document edited = model.document();
    (*edited.contents->topics)[0].children->removeFirst();
    edited.contents->topics->prepend(topicNamed("C"));
    model.setDocument(edited);
    // Now: C, A (children A2, A3), B.

    ASSERT_TRUE(a3.set(relabelled(*a3.get(), "changed")));
    const QList<Topic> &roots = *model.document().contents->topics;
    EXPECT_EQ(roots.at(1).children->at(1).label, QStringLiteral("changed"));
    EXPECT_EQ(roots.at(1).children->at(0).label, QStringLiteral("A2"));
    EXPECT_EQ(roots.at(0).label, QStringLiteral("C"));
    EXPECT_EQ(b.get()->identifier, QStringLiteral("B"));
    // A child binding starts from where its parent stands now.
    EXPECT_EQ(a3.child(0, "none").path(), (QList<TopicBinding::Step>{{1, "A"}, {1, "A3"}, {0, "none"}}));
}

TEST(TopicBinding, BindingsMadeStepByStepAreThePlaceTheirPathNames)
{
    DocumentModel model(sampleDocument());
    // A binding with a model but no steps is the start of a chain and names no topic itself, so it
    // is not valid. below() adds a step, and parent() takes the last one away.
    const TopicBinding a = TopicBinding(&model).below({0, "A"});
    const TopicBinding a2 = a.below({1, "A2"});
    const TopicBinding a2a = a2.below({0, "A2a"});

    EXPECT_FALSE(TopicBinding(&model).isValid());
    EXPECT_EQ(a2a.depth(), 3);
    EXPECT_EQ(a2a.path(), (QList<TopicBinding::Step>{{0, "A"}, {1, "A2"}, {0, "A2a"}}));
    EXPECT_EQ(a2a.get()->identifier, QStringLiteral("A2a"));
    EXPECT_EQ(a2a, bindingTo(model, {{0, "A"}, {1, "A2"}, {0, "A2a"}}));
    EXPECT_EQ(a2a.parent(), a2);
    EXPECT_EQ(a2a.parent().parent(), a);
    EXPECT_FALSE(a.parent().isValid());
    EXPECT_EQ(a.parent().parent(), TopicBinding());

    // Equality is the place: every step, the model and the depth.
    EXPECT_NE(a2a, bindingTo(model, {{0, "A"}, {2, "A2"}, {0, "A2a"}}));
    EXPECT_NE(a2a, a2);
    EXPECT_NE(a2, a2a);
    DocumentModel other(sampleDocument());
    EXPECT_NE(a2a, bindingTo(other, a2a.path()));

    // A child made after an earlier sibling of A2 left relinks A2 and keeps A.
    Document edited = model.document();
    (*edited.contents->topics)[0].children->removeFirst();
    model.setDocument(edited);
    // a2 was made with index 1. child() looks up where A2 stands now, finds 0 and uses that in the
    // new path; the step for A still fits and is kept.
    EXPECT_EQ(a2.child(0, "A2a").path(), (QList<TopicBinding::Step>{{0, "A"}, {0, "A2"}, {0, "A2a"}}));
    EXPECT_EQ(a2.child(0, "A2a").get()->identifier, QStringLiteral("A2a"));
    EXPECT_EQ(a2.child(0, "A2a").parent().parent(), a);
}

TEST(TopicBinding, DeepChainsResolveAndWrite)
{
    // Built from the bottom up: L511 is wrapped by L510 and so on to L0, which makes 512 levels
    // and leaves the root in deepest. The binding loop below then walks down the same 512 steps.
    Topic deepest = topicNamed("L511");
    for (int level = 510; level >= 0; --level)
        deepest = topicNamed(QStringLiteral("L%1").arg(level), {deepest});
    Document document = Document::makeNew();
    document.contents->topics = QList<Topic>{deepest};
    DocumentModel model(document);

    TopicBinding binding(&model);
    for (int level = 0; level < 512; ++level)
        binding = binding.below({0, QStringLiteral("L%1").arg(level)});
    ASSERT_TRUE(binding.set(relabelled(*binding.get(), "bottom")));
    const Topic *found = TopicBinding::resolve(model.document(), binding.path());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->label, QStringLiteral("bottom"));
}

TEST(TopicBinding, StaleBindingReadsAndWritesNothing)
{
    DocumentModel model(sampleDocument());
    const TopicBinding a2 = bindingTo(model, {{0, "A"}, {1, "A2"}});
    const TopicBinding belowA2 = a2.child(0, "A2a");

    Document removed = model.document();
    (*removed.contents->topics)[0].children->removeAt(1);
    model.setDocument(removed);
    // Counted after the removal, which is itself a step, so that only the refused writes could
    // change it.
    const int steps = model.undoStack()->count();

    EXPECT_EQ(a2.get(), std::nullopt);
    EXPECT_FALSE(a2.set(topicNamed("A2")));
    EXPECT_FALSE(belowA2.set(topicNamed("A2a")));
    EXPECT_EQ(model.document(), removed);
    EXPECT_EQ(model.undoStack()->count(), steps);

    // A topic that moved to another parent has left its level too.
    const TopicBinding a3 = bindingTo(model, {{0, "A"}, {1, "A3"}});
    Document moved = model.document();
    Topic a3Topic = moved.contents->topics->at(0).children->at(1);
    (*moved.contents->topics)[0].children->removeAt(1);
    (*moved.contents->topics)[1].children->append(a3Topic);
    model.setDocument(moved);
    EXPECT_EQ(a3.get(), std::nullopt);

    EXPECT_EQ(TopicBinding::resolve(model.document(), {}), nullptr);
    EXPECT_FALSE(TopicBinding().set(topicNamed("X")));
}

TEST(TopicBinding, TopicsWithoutIdentifierAreFoundByIndexOnly)
{
    Document document = sampleDocument();
    // Without an identifier there is nothing to search by, so such a step matches by index alone,
    // and only a topic that has none either: index 1 holds A, which has an identifier, so that
    // lookup gives null.
    Topic anonymous;
    anonymous.label = QStringLiteral("no id");
    document.contents->topics->prepend(anonymous);
    EXPECT_EQ(TopicBinding::resolve(document, {{0, std::nullopt}})->label, QStringLiteral("no id"));
    EXPECT_EQ(TopicBinding::resolve(document, {{1, std::nullopt}}), nullptr);
}

TEST(TopicBinding, WriteSharesEveryUntouchedSubtree)
{
    DocumentModel model(sampleDocument());
    const Document before = model.document();
    const TopicBinding a1 = bindingTo(model, {{0, "A"}, {0, "A1"}});
    ASSERT_TRUE(a1.set(relabelled(*a1.get(), "new")));

    // Both documents are read through const access, since non-const access would detach a shared
    // list and change its address. The lists compared below hold a topic, so equal addresses mean
    // shared storage and not two empty lists.
    const Document &after = model.document();
    EXPECT_EQ(before.contents->topics->at(0).children->at(0).label, QStringLiteral("A1"));
    EXPECT_EQ(after.contents->topics->at(0).children->at(0).label, QStringLiteral("new"));
    // B's subtree and A2's are the same objects in both values.
    EXPECT_EQ(before.contents->topics->at(1).children->constData(), after.contents->topics->at(1).children->constData());
    EXPECT_EQ(before.contents->topics->at(0).children->at(1).children->constData(),
              after.contents->topics->at(0).children->at(1).children->constData());
}
