import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Embarque

// The views of loading by sub-bay side by side, dialogs included, for review in both themes and the three
// languages (tools/screenshots.sh). Not shipped.
ApplicationWindow {
    id: window

    width: 1300
    height: 880
    visible: true
    title: "Tarvelin - Dromik"
    Material.theme: AppTheme.materialTheme
    Material.primary: AppTheme.color
    Material.accent: AppTheme.color
    font.capitalization: Font.MixedCase

    property ParesSubVao pares: ParesSubVao {
        Component.onCompleted: adicionar()
    }
    property ParesSubVao umPar: ParesSubVao {}

    header: ToolBar {
        Material.background: AppTheme.color
        Label {
            anchors.centerIn: parent
            text: L.t("Embarque por subvão", "Embarque por vano", "Loading by subbay")
            color: "white"
            font.pixelSize: 20
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 32

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 380
            spacing: 8

            Label { text: "AjudaModoSubVao"; font.bold: true }
            AjudaModoSubVao { Layout.fillWidth: true }
            AjudaModoSubVao { Layout.fillWidth: true; situacao: TextosSubVao.Livre; nomeSubVao: "S-07" }
            AjudaModoSubVao {
                Layout.fillWidth: true
                situacao: TextosSubVao.MesmaRemessa
                nomeSubVao: "S-07"
                remessa: "80012345"
            }
            AjudaModoSubVao {
                Layout.fillWidth: true
                situacao: TextosSubVao.OutraRemessa
                nomeSubVao: "S-08"
                remessa: "80054321"
            }

            Label { text: "ItemSubVaoOcupacao"; font.bold: true; Layout.topMargin: 12 }
            ItemSubVaoOcupacao { Layout.fillWidth: true; titulo: "S-06" }
            ItemSubVaoOcupacao { Layout.fillWidth: true; titulo: "S-07"; ocupado: true; remessa: "80012345"; selecionado: true }
            ItemSubVaoOcupacao { Layout.fillWidth: true; titulo: "S-08"; ocupado: true; remessa: "80054321" }
            ItemSubVaoOcupacao { Layout.fillWidth: true; titulo: "S-09"; ocupado: true }
        }

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 460
            spacing: 8

            Label { text: L.t("ListaParesSubVao, dois pares", "ListaParesSubVao, dos pares", "ListaParesSubVao, two pairs"); font.bold: true }
            ListaParesSubVao {
                Layout.fillWidth: true
                pares: window.pares
                construirPar: parExemplo
            }
            Label { text: L.t("Um par", "Un par", "One pair"); font.bold: true; Layout.topMargin: 12 }
            ListaParesSubVao {
                Layout.fillWidth: true
                pares: window.umPar
                construirPar: parExemplo
            }
            Label { text: L.t("Por units", "Por units", "By units"); font.bold: true; Layout.topMargin: 12 }
            ListaParesSubVao {
                Layout.fillWidth: true
                pares: window.pares
                modoColeta: true
                construirPar: parExemplo
            }
        }

        Item { Layout.fillWidth: true }
    }

    Component {
        id: parExemplo

        RowLayout {
            property int indice

            spacing: 8
            ComboBox {
                Layout.fillWidth: true
                model: ["VÃO 01", "VÃO 02"]
                Accessible.name: L.t("Vão", "Bodega", "Bay")
            }
            ComboBox {
                Layout.fillWidth: true
                model: ["S-07", "S-08"]
                currentIndex: parent.indice
                Accessible.name: L.t("Subvão", "Vano", "Subbay")
            }
        }
    }

    DialogoErroEmbarque {
        anchors.centerIn: undefined
        x: 24
        y: 590
        modal: false
        visible: true
        // In the program the model gives both texts in the current language.
        titulo: L.t("SubVão ocupado", "Vano ocupado", "SubBay occupied")
        texto: L.t("O subvão S-07 está alimentando a remessa 80012345 sem leitura. Para embarcar outra remessa a partir dele, use \"Embarcar Units\" (com leitura).",
                   "El vano S-07 está alimentando la entrega 80012345 sin lectura. Para embarcar otra entrega desde él, use \"Embarcar Units\" (con lectura).",
                   "Subbay S-07 is feeding shipment 80012345 without reading. To ship another shipment from it, use \"Ship Units\" (with reading).")
        oferecerEmbarcarUnits: true
    }

    DialogoSucessoPorSubVao {
        anchors.centerIn: undefined
        x: 540
        y: 590
        modal: false
        visible: true
        linhas: ["VÃO 01 / S-07: 12", "VÃO 02 / S-08: 3"]
    }
}
