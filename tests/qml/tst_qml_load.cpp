// Loads every QML file of the application's module offscreen, as the program would, and fails on any
// error or warning, on a control that a screen reader would announce without a meaningful name, or on rows
// that come and go straight inside a Quick layout. New screens and components join by being in the module.
#include "components/acessibilidade/controle_acessivel.h"
#include "components/porta/qml_ui_port.h"
#include "environment/flavor_config.h"
#include "settings/settings_controller.h"
#include "startup.h"
#include "support/programa_de_testes.h"
#include "support/qml_environment.h"
#include "theme/app_theme.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace dromik;
using namespace Qt::StringLiterals;

namespace {

QStringList *captured = nullptr;
QtMessageHandler previousHandler = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (captured && type != QtDebugMsg && type != QtInfoMsg)
        captured->append(message);
    else if (previousHandler)
        previousHandler(type, context, message);
}

// Every item of a loaded object, those of its popups (which hang from the popup's own item) included.
void coletarItens(QObject *objeto, QSet<QQuickItem *> &itens)
{
    if (auto *item = qobject_cast<QQuickItem *>(objeto)) {
        if (itens.contains(item))
            return;
        itens.insert(item);
        const QList<QQuickItem *> filhos = item->childItems();
        for (QQuickItem *filho : filhos)
            coletarItens(filho, itens);
    }
    if (objeto->inherits("QQuickPopup")) {
        if (auto *conteudo = objeto->property("contentItem").value<QQuickItem *>()) {
            QQuickItem *doPopup = conteudo->parentItem() ? conteudo->parentItem() : conteudo;
            // Shown, not opened: its controls count as the clerk will see them once it opens.
            doPopup->setVisible(true);
            coletarItens(doPopup, itens);
        }
    }
    const QObjectList filhos = objeto->children();
    for (QObject *filho : filhos)
        coletarItens(filho, itens);
}

// What the clerk operates: buttons of every kind, delegates, text fields, lists to pick from, and any item
// that says it is one of those. The parts of a drop-down list or a spin box are the control's own.
bool interativo(QQuickItem *item, const QAccessibleInterface *acessivel)
{
    for (QQuickItem *acima = item->parentItem(); acima; acima = acima->parentItem()) {
        if (acima->inherits("QQuickComboBox") || acima->inherits("QQuickSpinBox"))
            return false;
    }
    static const char *const tipos[] = {"QQuickAbstractButton", "QQuickTextInput", "QQuickTextEdit",
                                        "QQuickComboBox",       "QQuickSpinBox",   "QQuickSlider"};
    for (const char *tipo : tipos) {
        if (item->inherits(tipo))
            return true;
    }
    if (!acessivel)
        return false;
    switch (acessivel->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
        return true;
    default:
        return false;
    }
}

// The names of the password eye's two actions, in the three languages: they belong to a password field.
const QStringList nomesDoOlho{u"Mostrar senha"_s,      u"Ocultar senha"_s, u"Mostrar contraseña"_s,
                              u"Ocultar contraseña"_s, u"Show password"_s, u"Hide password"_s};

bool dentroDeSenha(QQuickItem *item)
{
    for (QQuickItem *acima = item; acima; acima = acima->parentItem()) {
        const QVariant senha = acima->property("password");
        if (senha.isValid())
            return senha.toBool();
    }
    return false;
}

QString descrever(QQuickItem *item)
{
    QString texto = QString::fromLatin1(item->metaObject()->className());
    if (!item->objectName().isEmpty())
        texto += u" \""_s + item->objectName() + u'"';
    for (QQuickItem *acima = item->parentItem(); acima; acima = acima->parentItem()) {
        if (!acima->objectName().isEmpty())
            return texto + u" in \""_s + acima->objectName() + u'"';
    }
    return texto;
}

// The texts a control draws, as the clerk reads them on it: its visible texts, not those marked as not
// announced (icon glyphs, a chip's parts), nor those of a control or popup within it, which reads its own.
void textosMostrados(QQuickItem *item, QStringList &textos)
{
    const QList<QQuickItem *> filhos = item->childItems();
    for (QQuickItem *filho : filhos) {
        if (!filho->isVisible() || qFuzzyIsNull(filho->opacity()))
            continue;
        QObject *anexo = ControleAcessivel::anexo(filho);
        if (anexo && anexo->property("ignored").toBool())
            continue;
        if (dynamic_cast<ControleAcessivel *>(QAccessible::queryAccessibleInterface(filho)))
            continue;
        if (filho->inherits("QQuickText")) {
            const QString texto = filho->property("text").toString().simplified();
            if (!texto.isEmpty())
                textos << texto;
        }
        textosMostrados(filho, textos);
    }
}

// Made as its maker makes it: a file whose root requires properties gets them, and the others nothing.
// `sobreposicao` stands for the window's overlay, which a dialog of the UI port is given.
std::unique_ptr<QObject> criar(QQmlComponent &component, QQuickItem *sobreposicao)
{
    if (!component.url().path().endsWith(u"/porta/DialogoDoPedido.qml"_s))
        return std::unique_ptr<QObject>(component.create());
    // A question, with both its buttons; the dialog releases the request when it goes.
    auto *pedido = new DialogRequest;
    pedido->kind = u"confirm"_s;
    pedido->title = u"Confirmar"_s;
    pedido->text = u"Confirma o envio?"_s;
    pedido->acceptText = u"Sim"_s;
    pedido->rejectText = u"Não"_s;
    return std::unique_ptr<QObject>(component.createWithInitialProperties(
        {{u"request"_s, QVariant::fromValue(pedido)}, {u"sobreposicao"_s, QVariant::fromValue(sobreposicao)}}));
}

} // namespace

class TestQmlLoad : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<testing::QmlEnvironment> m_env;
    // One engine for every file, as the program has: its types are compiled once.
    std::unique_ptr<QQmlEngine> m_engine;
    // The window's overlay, for the dialogs that are given it.
    QQuickItem m_sobreposicao;

private Q_SLOTS:
    void initTestCase()
    {
        m_env = std::make_unique<testing::QmlEnvironment>();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/"_s);
        m_sobreposicao.setSize(QSizeF(480, 800));
    }

    void cleanupTestCase() { m_engine.reset(); }

    void loadsWithoutWarnings_data()
    {
        QTest::addColumn<QString>("url");
        QDirIterator files(u":/Dromik"_s, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
        QStringList urls;
        while (files.hasNext())
            urls << files.next();
        urls.sort();
        QVERIFY2(urls.size() > 5, "the module's QML files were not found");
        for (const QString &path : std::as_const(urls)) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton"))
                continue; // singletons are made by the engine, and every other file uses them
            QTest::newRow(qPrintable(path.mid(QStringLiteral(":/Dromik/").size()))) << u"qrc"_s + path;
        }
    }

    void loadsWithoutWarnings()
    {
        QFETCH(QString, url);
        QStringList warnings;
        captured = &warnings;
        previousHandler = qInstallMessageHandler(capture);
        {
            QQmlComponent component(m_engine.get(), QUrl(url));
            std::unique_ptr<QObject> object = criar(component, &m_sobreposicao);
            if (!object)
                warnings << component.errorString();
            // What the file leaves for later runs now: queued calls and zero timers, then what those queued.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
        }
        // What it deleted later goes before the next file, its warnings counted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(previousHandler);
        captured = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
    }

    // A repeater's rows stand in a positioner, never straight in a Quick layout: a layout of this Qt keeps a
    // removed row until its next polish, and a resize or rearrange before then reads it freed (a crash when a
    // list reloads). Checked on what each file builds, its popups included.
    void repeatersStandOutsideLayouts_data() { loadsWithoutWarnings_data(); }

    void repeatersStandOutsideLayouts()
    {
        QFETCH(QString, url);
        QQmlComponent component(m_engine.get(), QUrl(url));
        std::unique_ptr<QObject> object = criar(component, &m_sobreposicao);
        QVERIFY2(object, qPrintable(component.errorString()));
        QSet<QQuickItem *> itens;
        coletarItens(object.get(), itens);
        QStringList faltas;
        for (QQuickItem *item : std::as_const(itens)) {
            QQuickItem *pai = item->parentItem();
            if (item->inherits("QQuickRepeater") && pai && pai->inherits("QQuickLayout"))
                faltas << descrever(item) + u": straight in "_s + descrever(pai);
        }
        faltas.sort();
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }

    // Each control has a name of its own: not empty, and not the password eye's away from a password. The
    // name is read as a screen reader reads it; a control that sets none has none here, where Qt would fall
    // back on a caption only while an assistive tool runs: every control names itself.
    void controlsHaveMeaningfulNames_data() { loadsWithoutWarnings_data(); }

    void controlsHaveMeaningfulNames()
    {
        QFETCH(QString, url);
        QQmlComponent component(m_engine.get(), QUrl(url));
        std::unique_ptr<QObject> object = criar(component, &m_sobreposicao);
        QVERIFY2(object, qPrintable(component.errorString()));
        // A component is named by the screen that uses it: it gets a caption as a screen would give it.
        for (const char *legenda : {"text", "label", "hint", "titulo"}) {
            const QVariant valor = object->property(legenda);
            if (valor.typeId() == QMetaType::QString && valor.toString().isEmpty())
                object->setProperty(legenda, u"Legenda"_s);
        }
        QSet<QQuickItem *> itens;
        coletarItens(object.get(), itens);
        QStringList faltas;
        for (QQuickItem *item : std::as_const(itens)) {
            QAccessibleInterface *acessivel = QAccessible::queryAccessibleInterface(item);
            if (!item->isVisible() || !interativo(item, acessivel))
                continue;
            const QString nome = acessivel ? acessivel->text(QAccessible::Name) : QString();
            if (nome.trimmed().isEmpty())
                faltas << descrever(item) + u": no name"_s;
            else if (nomesDoOlho.contains(nome) && !dentroDeSenha(item))
                faltas << descrever(item) + u": named \""_s + nome + u"\" away from a password"_s;
        }
        faltas.sort();
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }

    // What a control shows (its caption, a count, a chosen value, a subtitle, a chip) is read with it: each
    // text it draws is in its name, value or description, as a screen reader reads the control as one element.
    void controlsReadWhatTheyShow_data() { loadsWithoutWarnings_data(); }

    void controlsReadWhatTheyShow()
    {
        QFETCH(QString, url);
        QAccessible::setActive(true);
        const auto desligar = qScopeGuard([] { QAccessible::setActive(false); });
        QQmlComponent component(m_engine.get(), QUrl(url));
        std::unique_ptr<QObject> object = criar(component, &m_sobreposicao);
        QVERIFY2(object, qPrintable(component.errorString()));
        QSet<QQuickItem *> itens;
        coletarItens(object.get(), itens);
        QStringList faltas;
        for (QQuickItem *item : std::as_const(itens)) {
            auto *acessivel = dynamic_cast<ControleAcessivel *>(QAccessible::queryAccessibleInterface(item));
            if (!acessivel || !item->isVisible())
                continue;
            const QString lido = acessivel->text(QAccessible::Name) + u'\n' + acessivel->text(QAccessible::Value)
                + u'\n' + acessivel->text(QAccessible::Description);
            QStringList textos;
            textosMostrados(item, textos);
            for (const QString &texto : std::as_const(textos)) {
                if (!lido.simplified().contains(texto, Qt::CaseInsensitive))
                    faltas << descrever(item) + u": shows \""_s + texto + u"\", reads \""_s + lido.simplified() + u'"';
            }
        }
        faltas.sort();
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }
};

DROMIK_TEST_MAIN(TestQmlLoad)
#include "tst_qml_load.moc"
