import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Dromik

// The root view: the window, its theme, the navigator, and the places where the UI port's toasts,
// dialogs, spinner and notices appear.
ApplicationWindow {
    id: window

    // The blocking spinner and the short notice ("Copiado!"), made at their first use rather than with the window.
    property QtObject espera: null
    property QtObject aviso: null

    // Finds an item by objectName on the current page, for the UI port's focus requests.
    function findItem(item: Item, name: string): Item {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = findItem(item.children[i], name)
            if (found)
                return found
        }
        return null
    }

    function esperar() {
        if (UiPort.busy && !espera)
            espera = Qt.createComponent("components/porta/BusyOverlay.qml").createObject(Overlay.overlay)
    }

    function avisar(text: string) {
        if (!aviso)
            aviso = Qt.createComponent("components/porta/Notice.qml").createObject(Overlay.overlay)
        // The linter knows only a QObject here.
        // qmllint disable
        aviso.show(text)
        // qmllint enable
    }

    // The keys left with the window's root (where no screen hears them) when the focused item went away with its
    // part of the page, as a wizard step closing over the list just chosen from.
    readonly property bool focoSemDono: active && activeFocusItem === contentItem.parent

    title: "Tarvelin - Dromik"
    x: 10
    y: 10
    width: 1280
    height: 720
    visible: true
    // Shown, the window takes the keyboard, as a desktop gives it to a window just opened: the first scan goes in
    // without a click on the window first, and its shortcuts (a question's Enter, a dialog's Escape) answer.
    Component.onCompleted: requestActivate()

    Material.theme: AppTheme.materialTheme
    Material.primary: AppTheme.color
    Material.accent: AppTheme.color
    // Captions show as their texts write them ("Entrar", "Ok"); the style would put buttons in capitals.
    // Every control and dialog of the window inherits this.
    font.capitalization: Font.MixedCase

    StackView {
        id: navigator
        objectName: "navigator"
        anchors.fill: parent
        initialItem: "qrc:/Dromik/Login/LoginScreen.qml"
    }

    ToastHost {
        id: toasts
        parent: Overlay.overlay
        anchors.fill: parent
        z: 1000
    }

    // The page on top takes those keys back once the focus change is over, so Escape and the scanner keep
    // reaching the screen.
    Timer {
        interval: 0
        running: window.focoSemDono && navigator.currentItem !== null
        onTriggered: navigator.currentItem.forceActiveFocus()
    }

    DialogHost {
        id: dialogs
    }

    // With operations still out, the close asks first.
    FechamentoDaJanela {
        id: fechamento
        onFecharConfirmado: window.close()
    }
    onClosing: close => {
        close.accepted = fechamento.podeFechar()
    }

    // Every key and press of the window meets its input policy first.
    PoliticaDeEntrada {
        janela: window
    }

    Connections {
        target: UiPort
        function onToastRequested(color: color, text: string, width: real, height: real, durationMs: int,
                                  position: int, keepOthers: bool, fillWindow: bool) {
            toasts.show(color, text, width, height, durationMs, position, keepOthers, fillWindow)
        }
        function onDialogRequested(request: DialogRequest) { dialogs.open(request) }
        function onNoticeRequested(text: string) { window.avisar(text) }
        function onBusyChanged() { window.esperar() }
        function onFocusRequested(objectName: string) {
            const item = window.findItem(navigator.currentItem, objectName)
            if (item)
                item.forceActiveFocus()
        }
        function onPushRequested(page: url, properties: var) { navigator.push(page, properties) }
        function onReplaceRequested(page: url, properties: var) { navigator.replace(page, properties) }
        function onPopRequested() { navigator.pop() }
        function onResetRequested(page: url) {
            navigator.clear()
            navigator.push(String(page))
        }
    }
}
