// The accessibility interfaces of the kit's own, handed to Qt for every program that links the kit, before
// its first window: controls that say when they are off, password fields that are named and never give away
// what was typed. Every other item keeps Qt's interface.
#include "components/acessibilidade/campo_acessivel.h"
#include "components/acessibilidade/controle_acessivel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMetaMethod>
#include <QQuickItem>

namespace dromik {

namespace {

// Qt asks for an item's interface as soon as its Accessible object is made, before the item's QML has given
// its role: this waits for the role, and once it is a control's, drops the interface Qt made meanwhile, so
// that the next to ask gets the kit's. Lives, and is gone, with the Accessible object.
class EsperaPeloPapel : public QObject
{
    Q_OBJECT

public:
    EsperaPeloPapel(QQuickItem *item, QObject *anexo)
        : QObject(anexo)
        , m_item(item)
    {
        const QMetaObject *meta = anexo->metaObject();
        const QMetaMethod mudou = meta->method(meta->indexOfSignal("roleChanged()"));
        connect(anexo, mudou, this, metaObject()->method(metaObject()->indexOfSlot("papelDado()")));
    }

private Q_SLOTS:
    void papelDado()
    {
        const auto papel = parent()->property("role").value<QAccessible::Role>();
        if (papel == QAccessible::NoRole)
            return;
        if (ControleAcessivel::papelDeControle(papel)) {
            QAccessibleInterface *feita = QAccessible::queryAccessibleInterface(m_item);
            if (feita && !dynamic_cast<ControleAcessivel *>(feita))
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(feita));
        }
        deleteLater();
    }

private:
    QQuickItem *m_item; // the attached object's parent, which outlives this
};

// Qt asks for each class of the object from the most derived one up and keeps the first interface given: the
// answer does not depend on the class, so the kit's is given at the first one asked, before Qt's own.
QAccessibleInterface *interfaceDoKit(const QString &, QObject *objeto)
{
    auto *item = qobject_cast<QQuickItem *>(objeto);
    if (!item)
        return nullptr;
    if (CampoAcessivel::serve(item))
        return new CampoAcessivel(item);
    // A button of Qt Quick Controls says its role only once it is complete: it is a control by its type.
    if (item->inherits("QQuickAbstractButton"))
        return new ControleAcessivel(item);
    QObject *anexo = ControleAcessivel::anexo(item);
    if (!anexo)
        return nullptr;
    const auto papel = anexo->property("role").value<QAccessible::Role>();
    if (ControleAcessivel::papelDeControle(papel))
        return new ControleAcessivel(item);
    if (papel == QAccessible::NoRole && !anexo->findChild<EsperaPeloPapel *>(QString(), Qt::FindDirectChildrenOnly))
        new EsperaPeloPapel(item, anexo);
    return nullptr;
}

void instalarInterfacesDoKit()
{
    QAccessible::installFactory(&interfaceDoKit);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(instalarInterfacesDoKit)

} // namespace dromik

#include "acessibilidade_do_kit.moc"
