pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik
import Dromik.Despacho

// The totals per truck of a list: a heading and a header line always, then a line per truck in the server's
// order. Each line shares its width 3 : 3 : 2 : 2, the counts at the end, and is read as one element. The
// line keeps the dispatch table's inner margin at both sides, so the last column stays clear of the card's
// edge and the first lines up with the dispatch table's.
ColumnLayout {
    id: tabela

    property LinhasTabela caminhoes

    objectName: "tabelaPorCaminhao"
    spacing: 6

    Label {
        Layout.topMargin: 8
        text: L.t("Por caminhão", "Por camión", "By truck")
        font.weight: Font.Medium
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Linha {
        Layout.fillWidth: true
        celulas: [L.t("Caminhão", "Camión", "Truck"), L.t("Tipo", "Tipo", "Type"),
                  L.t("Despachos", "Despachos", "Dispatches"), "Un."]
        cabecalho: true
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Material.theme === Material.Dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
    }

    // Rows that come and go stand in a positioner, not in the layout: a layout of this Qt keeps a removed row
    // until its next polish, and a resize before then reads it freed.
    Column {
        id: linhas
        Layout.fillWidth: true
        visible: linhasCaminhoes.count > 0
        spacing: 6

        Repeater {
            id: linhasCaminhoes
            model: tabela.caminhoes

            Linha {
                required celulas
                width: linhas.width
            }
        }
    }

    component Linha: Item {
        id: linha

        property list<string> celulas
        property bool cabecalho: false
        readonly property list<real> pesos: [3, 3, 2, 2]

        implicitHeight: 28
        Accessible.role: Accessible.Row
        Accessible.name: {
            let texto = ""
            for (let i = 0; i < celulas.length; ++i)
                texto += (i > 0 ? ", " : "") + celulas[i]
            return texto
        }

        // The share of the width before cell `i`.
        function inicio(i: int): real {
            let soma = 0
            for (let j = 0; j < i; ++j)
                soma += pesos[j]
            return soma / 10
        }

        Repeater {
            model: linha.celulas
            Label {
                required property string modelData
                required property int index
                x: linha.width * linha.inicio(index)
                width: linha.width * linha.pesos[index] / 10
                height: linha.height
                leftPadding: index === 0 ? 8 : 0
                rightPadding: index === linha.celulas.length - 1 ? 8 : 0
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: index < 2 ? Text.AlignLeft : Text.AlignRight
                text: modelData
                font.weight: linha.cabecalho ? Font.Medium : Font.Normal
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
