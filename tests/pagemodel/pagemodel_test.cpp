// The page model against real pages: a local HTTP server, offscreen Qt WebEngine views.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineProfile>
#include <algorithm>
#include <functional>
#include <memory>

#include "dialogs.h"
#include "pageserver.h"
#include "webbrowser.h"

using namespace pagemodel;
using testsupport::PageServer;

namespace {

// Lets events run until pred() holds or the time-out passes (QTest::qWait starves the engine).
bool waitFor(const std::function<bool()>& pred, int timeoutMs = 10000) {
    // Polls pred every 10 ms inside a local event loop, so the web engine keeps getting events,
    // and quits on success or on the time-out single shot.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (pred()) loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // When pred already holds, the loop is skipped. The final re-check makes a time-out return
    // false.
    if (!pred()) loop.exec();
    return pred();
}

// The link is absolutely positioned at the top left so that clicks and hovers land on it. The
// first form holds 12 controls, including a fieldset and 3 radios. The script appends "type:name;"
// to #log for every input and change event, which tests compare exactly. The 3000 px spacer puts
// #bottom below the fold for the scroll tests.
const char* kFormsPage = R"(<!DOCTYPE html>
<html><head><title>Forms</title></head><body>
<a id="link" href="/target.html" style="position:absolute;left:0;top:0;width:300px;height:80px;display:block"><b id="bold">Bold link</b></a>
<div style="height:100px"></div>
<form name="first" id="f1" action="/__echo" method="post">
  <fieldset><legend>Who</legend>
    <input type="text" name="title" id="title" value="Old title">
    <input type="password" name="pw">
  </fieldset>
  <textarea name="desc">text</textarea>
  <select name="cat"><option>A</option><option selected>B</option><option>C</option></select>
  <input type="checkbox" name="agree" value="on">
  <input type="radio" name="size" value="s"><input type="radio" name="size" value="m" checked><input type="radio" name="size" value="l">
  <input type="hidden" name="token" value="abc">
  <input type="file" name="upload">
  <input type="submit" name="go" value="Send">
</form>
<form name="second"><input name="title" value="second title"><input type="email" name="email"></form>
<div id="plain"><span id="inner">plain</span></div>
<div id="log"></div>
<div style="height:3000px"></div><p id="bottom">bottom</p>
<script>
  for (const type of ['input', 'change'])
    document.addEventListener(type, (e) => {
      document.getElementById('log').textContent += type + ':' + e.target.name + ';';
    });
</script>
</body></html>)";

// Everything a hostile page can do to its own scripting environment.
const char* kHostilePage = R"(<!DOCTYPE html>
<html><head><script>
  Object.defineProperty(Object.prototype, 'length', {get() { throw new Error('boom'); }, configurable: true});
  Object.prototype.item = function () { return 'fake'; };
  Object.defineProperty(document, 'forms', {value: {length: 0}});
  Element.prototype.getAttribute = function () { return 'evil'; };
  HTMLInputElement.prototype.__defineGetter__('value', function () { return 'evil'; });
  JSON.stringify = function () { return '{"ok":true,"v":{"v":"evil"}}'; };
  Array.prototype.map = function () { throw new Error('no map'); };
  window.addEventListener('message', () => { throw new Error('no messages'); }, true);
  throw new Error('the page script fails');
</script></head><body>
<form name="real"><input name="q" value="real value"></form>
</body></html>)";

// The server, the data directory and the pages are shared by the whole suite. Each test gets its
// own WebBrowser on the shared profile stored in that directory.
class PageModelTest : public ::testing::Test {
protected:
    // frames.html embeds same.html by a relative path and cross.html from the other origin.
    // cross.html in turn embeds nested.html from the first origin, so one load yields three frames
    // two levels deep.
    static void SetUpTestSuite() {
        server_ = new PageServer;
        dataDir_ = new QTemporaryDir;
        server_->writeFile("forms.html", QString::fromUtf8(kFormsPage));
        server_->writeFile("hostile.html", QString::fromUtf8(kHostilePage));
        server_->writeFile("target.html",
                           QStringLiteral("<html><body><p id='t'>target</p></body></html>"));
        server_->writeFile(
            "alert.html",
            QStringLiteral(
                "<html><body><script>alert('hello');</script><p>after</p></body></html>"));
        server_->writeFile(
            "same.html",
            QStringLiteral("<html><body><form name='sf'><input name='inframe' value='same'>"
                           "<select name='pick'><option>x</option></select></form></body></html>"));
        // A frame of the other origin, holding a frame of the first origin again.
        server_->writeFile(
            "cross.html",
            QStringLiteral("<html><body><form name='cf'><input name='incross' value='cross'>"
                           "<textarea name='note'>n</textarea></form>"
                           "<iframe src='%1'></iframe></body></html>")
                .arg(server_->url("nested.html")));
        server_->writeFile(
            "nested.html",
            QStringLiteral(
                "<html><body><form><input name='deep' value='nested'></form></body></html>"));
        server_->writeFile(
            "frames.html",
            QStringLiteral(
                "<!DOCTYPE html><html><body><form name='top'><input name='t' value='top'></form>"
                "<iframe src='same.html'></iframe><iframe src='%1'></iframe></body></html>")
                .arg(server_->otherOriginUrl("cross.html")));
    }
    // Deletes the server and nulls the pointer.
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }

    // Shows the view at a fixed size, so that layout-dependent reads such as offsetTop and
    // scrolling have a laid-out page.
    void SetUp() override {
        browser_ = std::make_unique<WebBrowser>(sharedProfile(dataDir_->path()));
        browser_->resize(800, 600);
        browser_->show();
    }
    void TearDown() override { browser_.reset(); }

    // Waits up to 20 s for Busy to clear and ReadyState to reach 4. A time-out only records a
    // failure naming the URL, and the current document is still returned.
    Var load(const QString& url) {
        browser_->Navigate(url);
        EXPECT_TRUE(
            waitFor([&] { return !browser_->Busy() && browser_->ReadyState() == 4; }, 20000))
            << url.toStdString();
        return browser_->Document();
    }
    // Goes through the page model's call path, so it gets the same case and error rules as any
    // other call.
    Var element(const Var& doc, const char* id) { return doc.call("getElementById", {id}); }

    static PageServer* server_;
    static QTemporaryDir* dataDir_;
    std::unique_ptr<WebBrowser> browser_;
};
PageServer* PageModelTest::server_ = nullptr;
QTemporaryDir* PageModelTest::dataDir_ = nullptr;

// item() takes an index or a form name, and an index past the end gives null instead of throwing.
// tags() matches tag names regardless of case, as "FORM" and "fieldset" show. parentWindow leads
// back to the same document object.
TEST_F(PageModelTest, DocumentMembers) {
    const QString url = server_->url("forms.html");
    const Var doc = load(url);
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(browser_->LocationURL(), url);
    EXPECT_EQ(doc.str("url"), url);
    EXPECT_EQ(doc.get("forms").length(), 2);
    EXPECT_EQ(doc.get("forms").item(1).str("name"), "second");
    EXPECT_EQ(doc.get("forms").item("second").str("name"), "second");
    EXPECT_TRUE(doc.get("forms").item(5).isNull());
    EXPECT_EQ(doc.get("all").tags("FORM").length(), 2);
    EXPECT_EQ(doc.get("all").tags("fieldset").length(), 1);
    EXPECT_EQ(doc.get("body").str("tagName"), "BODY");
    EXPECT_EQ(doc.get("frames").length(), 0);
    EXPECT_TRUE(doc.get("parentWindow").get("document").sameObject(doc));
    EXPECT_EQ(element(doc, "title").str("value"), "Old title");
    EXPECT_TRUE(element(doc, "nothing").isNull());
}

// Member names are matched without regard to case for get, call and set alike, while attribute
// values such as "title" are returned as written.
TEST_F(PageModelTest, MemberNamesIgnoreCase) {
    const Var doc = load(server_->url("forms.html"));
    const Var title = element(doc, "title");
    for (const char* name : {"tagName", "TAGNAME", "tagname", "TagName"})
        EXPECT_EQ(title.str(name), "INPUT") << name;
    for (const char* name : {"value", "Value", "VALUE"})
        EXPECT_EQ(title.str(name), "Old title") << name;
    EXPECT_EQ(doc.get("FORMS").get("LENGTH").toInt(), 2);
    EXPECT_EQ(doc.get("Forms").call("Item", {0}).get("Elements").call("ITEM", {0}).str("TagName"),
              "FIELDSET");
    EXPECT_EQ(title.call("GETATTRIBUTE", {"Name"}).toString(), "title");
    EXPECT_EQ(doc.call("GetElementByID", {"title"}).str("NAME"), "title");
    title.set("VALUE", "Upper");
    EXPECT_EQ(title.str("value"), "Upper");
}

// PageError is thrown for unknown members and methods, for empty and null Vars, for members of a
// plain string, for a null element, and for converting an object to a string.
TEST_F(PageModelTest, MissingMembersAndEmptyObjectsThrow) {
    const Var doc = load(server_->url("forms.html"));
    EXPECT_THROW(doc.get("noSuchMember"), PageError);
    EXPECT_THROW(doc.call("noSuchMethod"), PageError);
    EXPECT_THROW(element(doc, "title").set("noSuchMember", 1), PageError);
    EXPECT_THROW(Var().get("forms"), PageError);
    EXPECT_THROW(Var::null().get("forms"), PageError);
    EXPECT_THROW(doc.get("url").get("length"), PageError);
    EXPECT_THROW(element(doc, "nothing").get("value"), PageError);
    EXPECT_THROW(doc.toString(), PageError);
    // A document left behind by navigation is stale.
    const Var title = element(doc, "title");
    load(server_->url("target.html"));
    EXPECT_THROW(title.get("value"), PageError);
    EXPECT_THROW(doc.get("forms"), PageError);
}

// The rows skip the radios at 6 to 8, which are checked separately below. The fieldset's value is
// not compared. The select's type reads "select-one", and its value is the text of the selected
// option.
TEST_F(PageModelTest, FormElementsReadAndWrite) {
    const Var doc = load(server_->url("forms.html"));
    const Var form = doc.get("forms").item(0);
    ASSERT_EQ(form.length(), 12);  // fieldset, 2 inputs, textarea, select, checkbox, 3 radios,
                                   // hidden, file, submit
    struct Row {
        int index;
        const char* name;
        const char* type;
        const char* tag;
        const char* value;
    };
    const Row rows[] = {
        {0, "", "fieldset", "FIELDSET", ""},     {1, "title", "text", "INPUT", "Old title"},
        {2, "pw", "password", "INPUT", ""},      {3, "desc", "textarea", "TEXTAREA", "text"},
        {4, "cat", "select-one", "SELECT", "B"}, {5, "agree", "checkbox", "INPUT", "on"},
        {9, "token", "hidden", "INPUT", "abc"},  {10, "upload", "file", "INPUT", ""},
        {11, "go", "submit", "INPUT", "Send"},
    };
    for (const Row& r : rows) {
        const Var e = form.item(r.index);
        EXPECT_EQ(e.str("name"), r.name) << r.index;
        EXPECT_EQ(e.str("type"), r.type) << r.index;
        EXPECT_EQ(e.str("tagName"), r.tag) << r.index;
        if (r.index != 0) {
            EXPECT_EQ(e.str("value"), r.value) << r.index;
        }
    }
    EXPECT_TRUE(form.item(1).boolean("isTextEdit"));
    EXPECT_TRUE(form.item(3).boolean("isTextEdit"));
    EXPECT_FALSE(form.item(4).boolean("isTextEdit"));
    EXPECT_FALSE(form.item(5).boolean("isTextEdit"));

    // Select list.
    const Var select = form.item(4);
    EXPECT_EQ(select.integer("selectedIndex"), 1);
    select.set("selectedIndex", 2);
    EXPECT_EQ(select.str("value"), "C");
    // Check box.
    const Var agree = form.item(5);
    agree.set("checked", true);
    EXPECT_TRUE(agree.boolean("checked"));
    agree.set("checked", false);
    EXPECT_FALSE(agree.boolean("checked"));
    // Radio group: ticking one unticks the others.
    form.item(8).set("checked", true);
    EXPECT_FALSE(form.item(7).boolean("checked"));
    EXPECT_TRUE(form.item(8).boolean("checked"));
    // Text, hidden, submit caption.
    form.item(1).set("value", "New title");
    form.item(9).set("value", "xyz");
    form.item(11).set("value", "Go!");
    EXPECT_EQ(form.item(1).str("value"), "New title");
    EXPECT_EQ(form.item(9).str("value"), "xyz");
    EXPECT_EQ(form.item(11).str("value"), "Go!");
    // File boxes cannot be written through the page model.
    EXPECT_THROW(form.item(10).set("value", "/etc/passwd"), PageError);
    // Other members.
    EXPECT_EQ(form.item(1).get("parentElement").str("tagName"), "FIELDSET");
    EXPECT_EQ(form.get("elements").length(), 12);
    // Nine of the form's elements are INPUT tags: text, password, checkbox, three radios, hidden,
    // file and submit.
    EXPECT_EQ(form.get("all").tags("input").length(), 9);
    EXPECT_EQ(form.item(3).str("innerHTML"), "text");
    // The 100 px div and the 3000 px spacer put #bottom more than 3000 px down.
    EXPECT_GT(element(doc, "bottom").integer("offsetTop"), 3000);
}

// Every write raises input and then change on the target, in write order. Setting the textarea's
// value attribute through setAttribute also changes its value and fires both events.
TEST_F(PageModelTest, WritesDispatchInputAndChange) {
    const Var doc = load(server_->url("forms.html"));
    const Var form = doc.get("forms").item(0);
    form.item(1).set("value", "x");
    form.item(5).set("checked", true);
    form.item(4).set("selectedIndex", 0);
    form.item(3).call("setAttribute", {"value", "via attribute"});
    EXPECT_EQ(element(doc, "log").str("innerHTML"),
              "input:title;change:title;input:agree;change:agree;input:cat;change:cat;"
              "input:desc;change:desc;");
    EXPECT_EQ(form.item(3).str("value"), "via attribute");
}

// href reads back as the absolute URL, not the relative "/target.html" in the markup. The extra 0
// argument to getAttribute is accepted. Asking for "tagname" as an attribute returns the tag name.
// A boolean "checked" passed to setAttribute toggles the live property.
TEST_F(PageModelTest, AttributesAnswerLikeTheClassicModel) {
    const Var doc = load(server_->url("forms.html"));
    const Var link = element(doc, "link");
    // href reads as the full address; an absent attribute reads as null.
    EXPECT_EQ(link.call("getAttribute", {"href", 0}).toString(), server_->url("target.html"));
    EXPECT_EQ(element(doc, "bold").get("parentElement").call("getAttribute", {"href"}).toString(),
              server_->url("target.html"));
    EXPECT_TRUE(element(doc, "inner").get("parentElement").call("getAttribute", {"href"}).isNull());
    const Var agree = doc.get("forms").item(0).item(5);
    EXPECT_EQ(agree.call("getAttribute", {"type"}).toString(), "checkbox");
    EXPECT_EQ(agree.call("getAttribute", {"tagname"}).toString(), "INPUT");
    agree.call("setAttribute", {"checked", true});
    EXPECT_TRUE(agree.boolean("checked"));
    agree.call("setAttribute", {"checked", false});
    EXPECT_FALSE(agree.boolean("checked"));
    element(doc, "plain").call("setAttribute", {"data-x", "1"});
    EXPECT_EQ(element(doc, "plain").call("getAttribute", {"data-x"}).toString(), "1");
}

// scrollBy is waited for, because scrollY is only polled until it reaches 500. Both scroll roots
// are reset before scrollIntoView so that the final scrollY comes from that call alone.
TEST_F(PageModelTest, ActionsFocusSelectClickScroll) {
    const Var doc = load(server_->url("forms.html"));
    const Var title = element(doc, "title");
    title.call("focus");
    EXPECT_TRUE(doc.get("activeElement").sameObject(title));
    title.call("select");
    const Var window = doc.get("parentWindow");
    window.call("scrollBy", {0, 500});
    EXPECT_TRUE(waitFor([&] { return window.integer("scrollY") == 500; }));
    doc.get("body").set("scrollTop", 0);
    doc.get("documentElement").set("scrollTop", 0);
    element(doc, "bottom").call("scrollIntoView", {true});
    EXPECT_GT(window.integer("scrollY"), 2000);
    // A click on the link navigates.
    element(doc, "link").call("click");
    EXPECT_TRUE(waitFor([&] { return browser_->LocationURL() == server_->url("target.html"); }));
}

// walkDocument takes one snapshot of the URL, the forms with their fields, and the frames.
// FieldInfo records position, type, value and visibility, and a hidden input is reported as hidden
// and not visible. Its element handles stay live. writeMany returns one flag per write: the file
// input and the empty Var give false and do not stop the others. The log shows events only for the
// writes that succeeded, in order.
TEST_F(PageModelTest, BatchedWalkAndWrites) {
    const Var doc = load(server_->url("forms.html"));
    const DocumentWalk walk = walkDocument(doc);
    ASSERT_EQ(walk.forms.size(), 2);
    EXPECT_EQ(walk.url, server_->url("forms.html"));
    EXPECT_EQ(walk.forms[0].name, "first");
    EXPECT_EQ(walk.forms[0].id, "f1");
    EXPECT_EQ(walk.forms[0].action, server_->url("__echo"));
    ASSERT_EQ(walk.forms[0].elements.size(), 12);
    ASSERT_EQ(walk.forms[1].elements.size(), 2);
    const FieldInfo& title = walk.forms[0].elements[1];
    EXPECT_EQ(title.name, "title");
    EXPECT_EQ(title.id, "title");
    EXPECT_EQ(title.type, "text");
    EXPECT_EQ(title.tagName, "INPUT");
    EXPECT_EQ(title.value, "Old title");
    EXPECT_TRUE(title.isTextEdit);
    EXPECT_TRUE(title.visible);
    EXPECT_EQ(title.formIndex, 0);
    EXPECT_EQ(title.elementIndex, 1);
    EXPECT_EQ(walk.forms[0].elements[4].selectedIndex, 1);
    EXPECT_TRUE(walk.forms[0].elements[7].checked);
    EXPECT_TRUE(walk.forms[0].elements[9].hidden);
    EXPECT_FALSE(walk.forms[0].elements[9].visible);
    EXPECT_TRUE(walk.frames.isEmpty());
    // Handles from the walk are live elements.
    EXPECT_TRUE(title.element.sameObject(element(doc, "title")));

    const QList<bool> done =
        writeMany({{title.element, "value", "batched"},
                   {walk.forms[1].elements[1].element, "VALUE", "a@b.c"},
                   {walk.forms[0].elements[5].element, "checked", true},
                   {walk.forms[0].elements[10].element, "value", "/etc/passwd"},
                   {Var(), "value", "x"}});
    EXPECT_EQ(done, (QList<bool>{true, true, true, false, false}));
    EXPECT_EQ(element(doc, "title").str("value"), "batched");
    EXPECT_EQ(doc.get("forms").item(1).item(1).str("value"), "a@b.c");
    EXPECT_TRUE(walk.forms[0].elements[5].element.boolean("checked"));
    EXPECT_EQ(element(doc, "log").str("innerHTML"),
              "input:title;change:title;input:email;change:email;input:agree;change:agree;");
}

// The page overrides prototypes, JSON.stringify, Array.map, document.forms, getAttribute and the
// value getter, and its own script throws. Reads, writes and the walk still see the real form, its
// field and the written value.
TEST_F(PageModelTest, HostilePageScriptsDoNotFoolTheModel) {
    const Var doc = load(server_->url("hostile.html"));
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.get("forms").length(), 1);
    const Var q = doc.get("forms").item(0).item(0);
    EXPECT_EQ(q.str("value"), "real value");
    EXPECT_EQ(q.call("getAttribute", {"name"}).toString(), "q");
    q.set("value", "written");
    EXPECT_EQ(q.str("value"), "written");
    const DocumentWalk walk = walkDocument(doc);
    ASSERT_EQ(walk.forms.size(), 1);
    EXPECT_EQ(walk.forms[0].elements[0].value, "written");
}

// Iframes finish after the top document reaches ReadyState 4, so the test first waits until a walk
// sees both frames and the form in the nested one.
TEST_F(PageModelTest, FramesOfBothOrigins) {
    const Var doc = load(server_->url("frames.html"));
    ASSERT_TRUE(waitFor([&] {
        const DocumentWalk w = walkDocument(doc);
        return w.frames.size() == 2 && w.frames[1].frames.size() == 1 &&
               w.frames[1].frames[0].forms.size() == 1;
    }));
    const Var frames = doc.get("frames");
    ASSERT_EQ(frames.length(), 2);
    EXPECT_EQ(doc.get("parentWindow").get("frames").length(), 2);

    // Same origin, through contentDocument.
    const Var same = frames.item(0).get("document");
    EXPECT_EQ(same.str("URL"), server_->url("same.html"));
    EXPECT_EQ(same.get("forms").item(0).item(0).str("value"), "same");
    same.get("forms").item(0).item(0).set("value", "same written");
    EXPECT_EQ(same.get("forms").item(0).item(0).str("value"), "same written");

    // The other origin, through the relay.
    const Var cross = frames.item(1).get("document");
    EXPECT_EQ(cross.str("url"), server_->otherOriginUrl("cross.html"));
    const Var incross = cross.get("forms").item(0).item(0);
    EXPECT_EQ(incross.str("NAME"), "incross");
    EXPECT_TRUE(incross.boolean("isTextEdit"));
    incross.set("value", "cross written");
    EXPECT_EQ(incross.str("value"), "cross written");
    EXPECT_THROW(incross.get("noSuchMember"), PageError);
    EXPECT_EQ(cross.get("parentWindow").get("frames").length(), 1);

    // A frame of the first origin inside the other one: two relays deep.
    const Var nested = cross.get("parentWindow").get("frames").item(0).get("document");
    EXPECT_EQ(nested.get("forms").item(0).item(0).str("value"), "nested");

    // One walk sees them all, in document order.
    const DocumentWalk walk = walkDocument(doc);
    ASSERT_EQ(walk.forms.size(), 1);
    ASSERT_EQ(walk.frames.size(), 2);
    EXPECT_FALSE(walk.frames[0].crossOrigin);
    EXPECT_EQ(walk.frames[0].forms[0].elements[0].value, "same written");
    EXPECT_EQ(walk.frames[0].forms[0].elements[1].tagName, "SELECT");
    EXPECT_TRUE(walk.frames[1].crossOrigin);
    EXPECT_EQ(walk.frames[1].forms[0].elements[0].value, "cross written");
    EXPECT_EQ(walk.frames[1].forms[0].elements[1].type, "textarea");
    EXPECT_EQ(walk.frames[1].frames[0].forms[0].elements[0].name, "deep");
    const QList<bool> done =
        writeMany({{walk.frames[1].forms[0].elements[1].element, "value", "relayed"},
                   {walk.frames[1].frames[0].forms[0].elements[0].element, "value", "deeper"}});
    EXPECT_EQ(done, (QList<bool>{true, true}));
    EXPECT_EQ(cross.get("forms").item(0).item(1).str("value"), "relayed");
    EXPECT_EQ(nested.get("forms").item(0).item(0).str("value"), "deeper");
    EXPECT_TRUE(saveHtml(cross).contains("incross"));
}

// A never-ending page stays at ReadyState 1 and Busy. waitUntilReady returns false when the
// StopRequest is raised after 500 ms, returns false again at once while it stays raised, and after
// clear() returns false on a 300 ms time-out.
TEST_F(PageModelTest, NeverEndingPageWaitsEndOnStopRequest) {
    StopRequest stop;
    browser_->Navigate(server_->neverEndingUrl());
    EXPECT_TRUE(waitFor([&] { return browser_->Busy(); }));
    QTimer::singleShot(500, &stop, &StopRequest::raise);
    EXPECT_FALSE(browser_->waitUntilReady(&stop, 60000));
    EXPECT_TRUE(stop.isRaised());
    EXPECT_EQ(browser_->ReadyState(), 1);
    EXPECT_TRUE(browser_->Busy());
    // A raised request ends the next wait at once; a time-out ends a wait too.
    EXPECT_FALSE(browser_->waitUntilReady(&stop, 60000));
    stop.clear();
    EXPECT_FALSE(browser_->waitUntilReady(&stop, 300));
    // The part already received can be read.
    const Var doc = browser_->Document();
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.get("forms").item(0).item(0).str("value"), "partial");
    // Deleting the pane in the middle of a wait ends the wait.
    QTimer::singleShot(200, [this] { browser_.reset(); });
    QPointer<WebBrowser> watched(browser_.get());
    EXPECT_FALSE(watched->waitUntilReady(nullptr, 60000));
    EXPECT_TRUE(watched.isNull());
}

// BeforeNavigate2 fires once for the top-level URL only. DocumentComplete fires at least four
// times, once for the top and once for each of the three frames. Progress ends at (100,100).
// CommandStateChange enables command 2 after a second page loads. Going back enables 1 and
// disables 2, and going forward disables 1 again.
TEST_F(PageModelTest, NavigationEvents) {
    QStringList before, complete;
    QList<std::pair<int, int>> progress;
    QList<std::pair<int, bool>> commands;
    QObject::connect(browser_.get(), &WebBrowser::BeforeNavigate2,
                     [&](const QString& u) { before << u; });
    QObject::connect(browser_.get(), &WebBrowser::DocumentComplete,
                     [&](const QString& u) { complete << u; });
    QObject::connect(browser_.get(), &WebBrowser::ProgressChange, [&](int p, int m) {
        progress.append({p, m});
    });
    QObject::connect(browser_.get(), &WebBrowser::CommandStateChange, [&](int c, bool e) {
        commands.append({c, e});
    });

    load(server_->url("frames.html"));
    EXPECT_EQ(before, QStringList{server_->url("frames.html")});
    EXPECT_TRUE(waitFor([&] { return complete.size() >= 4; }));  // three frames and the top
    EXPECT_TRUE(complete.contains(server_->url("same.html")));
    EXPECT_TRUE(complete.contains(server_->otherOriginUrl("cross.html")));
    EXPECT_TRUE(complete.contains(server_->url("nested.html")));
    EXPECT_TRUE(complete.contains(server_->url("frames.html")));
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), (std::pair<int, int>{100, 100}));

    load(server_->url("target.html"));
    EXPECT_TRUE(waitFor([&] { return commands.contains({2, true}); }));
    browser_->GoBack();
    EXPECT_TRUE(waitFor([&] { return browser_->LocationURL() == server_->url("frames.html"); }));
    EXPECT_TRUE(waitFor([&] {
        return commands.contains({1, true}) && commands.contains({2, false});
    }));
    browser_->GoForward();
    EXPECT_TRUE(waitFor([&] { return browser_->LocationURL() == server_->url("target.html"); }));
    EXPECT_TRUE(waitFor([&] { return commands.contains({1, false}); }));
    EXPECT_EQ(before.last(), server_->url("target.html"));
}

// saveHtml returns markup starting with the doctype, and loading it back yields both forms. An
// empty string loads a document with an empty body and no forms.
TEST_F(PageModelTest, SaveAndLoadHtml) {
    load(server_->url("forms.html"));
    const QString html = browser_->saveHtml();
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>")) << html.left(40).toStdString();
    EXPECT_TRUE(html.contains("name=\"second\""));

    browser_->LoadHtmlIntoBrowser(html);
    ASSERT_TRUE(waitFor([&] { return !browser_->Busy() && browser_->ReadyState() == 4; }));
    Var doc = browser_->Document();
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.get("forms").length(), 2);

    browser_->LoadHtmlIntoBrowser(QString());
    ASSERT_TRUE(waitFor([&] { return !browser_->Busy() && browser_->ReadyState() == 4; }));
    doc = browser_->Document();
    EXPECT_EQ(doc.get("forms").length(), 0);
    EXPECT_EQ(doc.get("body").str("innerHTML"), "");
}

// The report for the bold text carries the enclosing link's href as parentHref and a null href of
// its own, is flagged as the top document and holds a live handle. window.event.srcElement names
// the same element.
TEST_F(PageModelTest, MouseOverReports) {
    QList<HoverReport> reports;
    QObject::connect(browser_.get(), &WebBrowser::MouseOver,
                     [&](const HoverReport& r) { reports << r; });
    const Var doc = load(server_->url("forms.html"));
    // Offscreen views draw no frames, so real pointer moves are not routed into the page; the
    // page itself raises the event the pointer would.
    browser_->page()->runJavaScript(
        "document.getElementById('bold').dispatchEvent(new MouseEvent('mouseover', {bubbles: "
        "true}))");
    ASSERT_TRUE(waitFor([&] {
        return std::any_of(reports.begin(), reports.end(),
                           [](const HoverReport& r) { return r.tagName == "B"; });
    }));
    const auto it = std::find_if(reports.begin(), reports.end(),
                                 [](const HoverReport& r) { return r.tagName == "B"; });
    EXPECT_EQ(it->parentHref, server_->url("target.html"));
    EXPECT_TRUE(it->href.isNull());
    EXPECT_TRUE(it->topDocument);
    EXPECT_TRUE(it->element.sameObject(element(doc, "bold")));
    // The window's event names the element under the pointer.
    EXPECT_TRUE(
        doc.get("parentWindow").get("event").get("srcElement").sameObject(element(doc, "bold")));
}

// clear() empties the recorded dialogs first. In silent mode the alert is answered without being
// recorded as shown. Otherwise its text is recorded.
TEST_F(PageModelTest, SilentAnswersDialogsWithoutShowingThem) {
    appkit::dialogs::testing::clear();
    browser_->setSilent(true);
    load(server_->url("alert.html"));
    EXPECT_TRUE(appkit::dialogs::testing::shown().isEmpty());

    browser_->setSilent(false);
    load(server_->url("alert.html"));
    ASSERT_TRUE(waitFor([] { return !appkit::dialogs::testing::shown().isEmpty(); }));
    EXPECT_EQ(appkit::dialogs::testing::shown().first().text, "hello");
}

// The same path gives back the same profile. It is persistent, its storage lies under the data
// directory, and each test's browser page uses it.
TEST_F(PageModelTest, SharedProfileIsPersistentAndStoredInTheDataDirectory) {
    QWebEngineProfile* profile = sharedProfile(dataDir_->path());
    EXPECT_EQ(profile, sharedProfile(dataDir_->path()));
    EXPECT_FALSE(profile->isOffTheRecord());
    EXPECT_TRUE(profile->persistentStoragePath().startsWith(dataDir_->path()));
    EXPECT_EQ(browser_->page()->profile(), profile);
}

}  // namespace

namespace {

// Submitting posts to /__echo, whose page reports the method in #method and the encoded body in
// #body. Right after navigating to the slow URL the browser is Busy at ReadyState 1, and
// waitUntilReady, given true as its third argument, then succeeds within 20 s.
TEST_F(PageModelTest, PageServerEchoesSubmittedFormsAndServesSlowPages) {
    const Var doc = load(server_->url("forms.html"));
    doc.get("forms").item(0).item(1).set("value", "Echo me");
    doc.get("forms").item(0).call("submit");
    ASSERT_TRUE(waitFor([&] { return browser_->LocationURL() == server_->url("__echo"); }));
    ASSERT_TRUE(waitFor([&] { return !browser_->Busy() && browser_->ReadyState() == 4; }));
    const Var echo = browser_->Document();
    EXPECT_EQ(echo.call("getElementById", {"method"}).str("innerHTML"), "POST");
    EXPECT_TRUE(echo.call("getElementById", {"body"}).str("innerHTML").contains("title=Echo+me"));

    browser_->Navigate(server_->slowUrl(400, "target.html"));
    EXPECT_TRUE(browser_->Busy());
    EXPECT_EQ(browser_->ReadyState(), 1);
    EXPECT_TRUE(browser_->waitUntilReady(nullptr, 20000, true));
    EXPECT_EQ(browser_->Document().call("getElementById", {"t"}).str("innerHTML"), "target");
}

}  // namespace
