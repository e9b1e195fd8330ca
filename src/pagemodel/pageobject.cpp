/*
 * Implements Var and the batched operations on top of the channel. Every member access builds a
 * JSON operation naming the target's realm and id, runs it through Channel::exec and decodes the
 * answer back into a Var. walkDocument reads all forms and controls of a document, and its frames,
 * in one call; writeMany sends one batch per document; saveHtml fetches a document's markup.
 * Failures from the channel surface as PageError, except in writeMany, which turns them into false
 * results.
 */
#include "pageobject.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>

#include "bridge_p.h"

namespace pagemodel {

PageError::PageError(const QString& message)
    : message_(message), utf8_(message.toUtf8().toStdString()) {}

Var Var::fromScalar(const QVariant& v) {
    Var r;
    r.kind_ = Kind::Scalar;
    r.value_ = v;
    return r;
}

Var Var::null() {
    Var r;
    r.kind_ = Kind::Null;
    return r;
}

Var Var::object(std::shared_ptr<detail::Channel> channel, QString realm, qint64 id) {
    Var r;
    r.kind_ = Kind::Object;
    r.channel_ = std::move(channel);
    r.realm_ = std::move(realm);
    r.id_ = id;
    return r;
}

QVariant Var::value() const {
    // Empty and null hold an invalid QVariant, which is how they read as "", 0 and false.
    if (kind_ == Kind::Object) throw PageError(QStringLiteral("an object has no scalar value"));
    return value_;
}

QString Var::toString() const {
    const QVariant v = value();
    // Whole numbers read as integers ("3", not "3.0").
    if (v.typeId() == QMetaType::Double && v.toDouble() == double(v.toLongLong()))
        return QString::number(v.toLongLong());
    return v.toString();
}

int Var::toInt() const {
    const QVariant v = value();
    // Text is parsed ("12" gives 12, "abc" gives 0), and numbers are truncated through double, so
    // 2.9 gives 2.
    return v.typeId() == QMetaType::QString ? v.toString().toInt() : int(v.toDouble());
}

bool Var::toBool() const {
    const QVariant v = value();
    // Any non-empty text is true, so "0" and "false" read as true.
    if (v.typeId() == QMetaType::QString) return !v.toString().isEmpty();
    return v.toBool();
}

void Var::requireObject(const QString& member) const {
    if (kind_ == Kind::Object) return;
    // A null value is reported as an empty object here as well.
    throw PageError(QStringLiteral("%1 has no member %2")
                        .arg(kind_ == Kind::Scalar ? QStringLiteral("a scalar")
                                                   : QStringLiteral("an empty object"),
                             member));
}

namespace {
// Every operation carries op, the target's realm r and its registry id i.
QJsonObject operation(const char* op, const Var& target) {
    return {{QStringLiteral("op"), QLatin1String(op)},
            {QStringLiteral("r"), target.realm()},
            {QStringLiteral("i"), target.id()}};
}
}  // namespace

Var Var::get(const QString& member) const {
    requireObject(member);
    QJsonObject op = operation("get", *this);
    op.insert(QStringLiteral("m"), member);
    return detail::decode(channel_, channel_->exec(op));
}

void Var::set(const QString& member, const QVariant& value) const {
    requireObject(member);
    QJsonObject op = operation("set", *this);
    op.insert(QStringLiteral("m"), member);
    op.insert(QStringLiteral("v"), QJsonValue::fromVariant(value));
    // The answer is discarded; a failed write shows up only as a thrown PageError.
    channel_->exec(op);
}

Var Var::call(const QString& member, const QVariantList& args) const {
    requireObject(member);
    QJsonObject op = operation("call", *this);
    op.insert(QStringLiteral("m"), member);
    op.insert(QStringLiteral("a"), QJsonArray::fromVariantList(args));
    return detail::decode(channel_, channel_->exec(op));
}

bool Var::sameObject(const Var& other) const {
    // Cheap local checks come first: different realms never match, and equal ids always do. Only
    // different ids in one realm need the page to decide.
    if (!isObject() || !other.isObject()) return false;
    if (realm_ != other.realm_) return false;
    if (id_ == other.id_) return true;
    QJsonObject op = operation("same", *this);
    op.insert(QStringLiteral("r2"), other.realm_);
    op.insert(QStringLiteral("i2"), other.id_);
    return channel_->exec(op).toBool();
}

namespace {

void requireDocument(const Var& document) {
    // An empty, null or scalar document is refused before any call is made.
    if (!document.isObject()) throw PageError(QStringLiteral("no document"));
}

DocumentWalk readWalk(const std::shared_ptr<detail::Channel>& channel, const QJsonObject& o) {
    DocumentWalk walk;
    const QString realm = o.value(QLatin1String("r")).toString();
    const auto handle = [&](const QJsonValue& id) {
        // When the walk has no realm, every document, form and field handle in it is empty.
        return realm.isEmpty() ? Var() : Var::object(channel, realm, id.toInteger());
    };
    walk.document = handle(o.value(QLatin1String("d")));
    walk.url = o.value(QLatin1String("url")).toString();
    walk.crossOrigin = o.value(QLatin1String("x")).toBool();
    for (const QJsonValue& fv : o.value(QLatin1String("forms")).toArray()) {
        const QJsonObject f = fv.toObject();
        FormInfo form;
        form.form = handle(f.value(QLatin1String("h")));
        form.name = f.value(QLatin1String("name")).toString();
        form.id = f.value(QLatin1String("id")).toString();
        form.action = f.value(QLatin1String("action")).toString();
        const QJsonArray elements = f.value(QLatin1String("el")).toArray();
        form.elements.reserve(elements.size());
        for (const QJsonValue& ev : elements) {
            const QJsonObject e = ev.toObject();
            FieldInfo field;
            field.element = handle(e.value(QLatin1String("h")));
            field.formIndex = e.value(QLatin1String("fi")).toInt();
            field.elementIndex = e.value(QLatin1String("ei")).toInt();
            field.name = e.value(QLatin1String("name")).toString();
            field.id = e.value(QLatin1String("id")).toString();
            field.type = e.value(QLatin1String("type")).toString();
            field.tagName = e.value(QLatin1String("tag")).toString();
            field.value = e.value(QLatin1String("value")).toString();
            field.checked = e.value(QLatin1String("checked")).toBool();
            field.selectedIndex = e.value(QLatin1String("si")).toInt();
            field.isTextEdit = e.value(QLatin1String("te")).toBool();
            field.hidden = e.value(QLatin1String("hid")).toBool();
            field.visible = e.value(QLatin1String("vis")).toBool();
            form.elements.append(std::move(field));
        }
        walk.forms.append(std::move(form));
    }
    for (const QJsonValue& fr : o.value(QLatin1String("frames")).toArray())
        walk.frames.append(readWalk(channel, fr.toObject()));
    return walk;
}

}  // namespace

DocumentWalk walkDocument(const Var& document, bool withFrames) {
    requireDocument(document);
    QJsonObject op = operation("walk", document);
    op.insert(QStringLiteral("f"), withFrames);
    return readWalk(document.channel(), document.channel()->exec(op).toObject());
}

QList<bool> writeMany(const QList<Write>& writes) {
    // Every result starts false; writes whose element is not an object stay false and cost no
    // call.
    QList<bool> result(writes.size(), false);
    // One call per document: group the writes by the realm of their element, keeping order.
    QMap<std::pair<detail::Channel*, QString>, QList<qsizetype>> groups;
    for (qsizetype n = 0; n < writes.size(); ++n) {
        const Var& e = writes[n].element;
        if (e.isObject()) groups[{e.channel().get(), e.realm()}].append(n);
    }
    for (const QList<qsizetype>& group : groups) {
        const Var& first = writes[group.first()].element;
        QJsonArray list;
        for (qsizetype n : group) {
            list.append(
                QJsonObject{{QStringLiteral("i"), writes[n].element.id()},
                            {QStringLiteral("m"), writes[n].member},
                            {QStringLiteral("v"), QJsonValue::fromVariant(writes[n].value)}});
        }
        QJsonObject op = operation("writes", first);
        // Ids travel with each write in the list; the first element's realm stands for the whole
        // group.
        op.remove(QStringLiteral("i"));
        op.insert(QStringLiteral("w"), list);
        try {
            const QJsonArray done = first.channel()->exec(op).toArray();
            // An answer shorter than the group reads Undefined for the missing entries, so those
            // writes stay false.
            for (qsizetype k = 0; k < group.size(); ++k) result[group[k]] = done.at(k).toBool();
        } catch (const PageError&) {
            // The whole document is gone or did not answer: its writes stay false.
        }
    }
    return result;
}

QString saveHtml(const Var& document) {
    requireDocument(document);
    // A non-text answer yields a null string.
    return document.channel()->exec(operation("html", document)).toString();
}

}  // namespace pagemodel
