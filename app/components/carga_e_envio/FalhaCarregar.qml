import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dromik

// "Falha ao carregar os dados." (or the screen's own `texto`) in the error colour with a retry button;
// `tentar` is the retry (`textoBotao`), unavailable while `ocupado`. `enfatico` sets the text in medium weight.
RowLayout {
    id: falha

    property string texto: L.t("Falha ao carregar os dados.", "Error al cargar los datos.", "Failed to load the data.")
    property string textoBotao: L.t("Tentar de novo", "Reintentar", "Try again")
    property bool ocupado: false
    property bool enfatico: false

    signal tentar()

    spacing: 8

    Label {
        objectName: "textoFalha"
        Layout.fillWidth: true
        text: falha.texto
        color: Material.theme === Material.Dark ? AppTheme.errorTextDark : AppTheme.errorTextLight
        font.weight: falha.enfatico ? Font.Medium : Font.Normal
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    Button {
        objectName: "tentarDeNovo"
        flat: true
        enabled: !falha.ocupado
        text: falha.textoBotao
        onClicked: falha.tentar()
        Accessible.name: text
    }
}
