#pragma once

// Late-bound access to the page of a browser pane: documents, collections, elements and windows
// are reached by member name, without regard to case, as handles into a registry that a script
// in an isolated world keeps inside the page. Page scripts can neither see nor disturb it.

#include <QList>
#include <QString>
#include <QVariant>
#include <exception>
#include <memory>
#include <string>

namespace pagemodel {

namespace detail {
class Channel;
}

// Raised by every failing page-model call: a missing member, an empty or stale object, a script
// error inside the page model, a page that did not answer in time, a pane that was deleted.
class PageError : public std::exception {
public:
    explicit PageError(const QString& message);
    const char* what() const noexcept override { return utf8_.c_str(); }
    QString message() const { return message_; }

private:
    QString message_;
    std::string utf8_;
};

// One late-bound value: empty, a scalar (text, number, boolean, null) or a page object.
class Var {
public:
    Var() = default;  // empty

    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNull() const { return kind_ == Kind::Null; }  // the page answered null or undefined
    bool isObject() const { return kind_ == Kind::Object; }
    bool isScalar() const { return kind_ == Kind::Scalar; }

    // Scalars; empty and null read as "", 0 and false. Reading an object as a scalar throws.
    QVariant value() const;
    QString toString() const;
    int toInt() const;
    bool toBool() const;

    // Members by name, case-insensitive. A method read with get() is called without arguments.
    Var get(const QString& member) const;
    void set(const QString& member, const QVariant& value) const;
    Var call(const QString& member, const QVariantList& args = {}) const;

    // Typed shortcuts for the common members.
    QString str(const QString& member) const { return get(member).toString(); }
    int integer(const QString& member) const { return get(member).toInt(); }
    bool boolean(const QString& member) const { return get(member).toBool(); }
    int length() const { return integer(QStringLiteral("length")); }
    Var item(int index) const { return call(QStringLiteral("item"), {index}); }
    Var item(const QString& name) const { return call(QStringLiteral("item"), {name}); }
    Var tags(const QString& tagName) const { return call(QStringLiteral("tags"), {tagName}); }

    // Both handles name the same page object.
    bool sameObject(const Var& other) const;

    // Internal: the realm (document instance) and registry id of an object.
    QString realm() const { return realm_; }
    qint64 id() const { return id_; }
    const std::shared_ptr<detail::Channel>& channel() const { return channel_; }
    static Var fromScalar(const QVariant& v);
    static Var null();
    static Var object(std::shared_ptr<detail::Channel> channel, QString realm, qint64 id);

private:
    enum class Kind { Empty, Null, Scalar, Object };
    void requireObject(const QString& member) const;

    Kind kind_ = Kind::Empty;
    QVariant value_;
    std::shared_ptr<detail::Channel> channel_;
    QString realm_;
    qint64 id_ = 0;
};

// One form control as a batched walk reads it.
struct FieldInfo {
    Var element;
    int formIndex = -1;     // index of its form in the document's forms collection
    int elementIndex = -1;  // index within that form's elements
    QString name;
    QString id;
    QString type;     // "text", "checkbox", "select-one", "textarea", ...
    QString tagName;  // upper case, as the page model reports it
    QString value;
    bool checked = false;
    int selectedIndex = -1;
    bool isTextEdit = false;
    bool hidden = false;   // an input of type hidden
    bool visible = false;  // rendered with a size on the page
};

struct FormInfo {
    Var form;
    QString name;
    QString id;
    QString action;
    QList<FieldInfo> elements;
};

// Everything a fill needs from one document, and from its frames in document order.
struct DocumentWalk {
    Var document;
    QString url;
    bool crossOrigin = false;  // reached through the frame relay
    QList<FormInfo> forms;
    QList<DocumentWalk> frames;
};

// Reads every form and form control of a document (and of its frames) in one call.
DocumentWalk walkDocument(const Var& document, bool withFrames = true);

// One write of a batch: member is "value", "checked", "selectedIndex" or any other writable
// member. value, checked and selectedIndex writes dispatch input and change events.
struct Write {
    Var element;
    QString member;
    QVariant value;
};
// Performs the writes in one call per document; returns, per write, whether it succeeded.
QList<bool> writeMany(const QList<Write>& writes);

// The document's HTML: its doctype and documentElement.outerHTML.
QString saveHtml(const Var& document);

}  // namespace pagemodel
