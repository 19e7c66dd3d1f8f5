import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects

// Every icon and picture made for the application, each with its name, so
// the whole set can be looked over at once (ZVC_SCREEN=contact).
Flickable {
    id: sheet
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    clip: true
    ScrollBar.vertical: ScrollBar {}

    readonly property color gold: "#f7c957"
    readonly property color ink: "#eee8da"

    Rectangle {
        parent: sheet
        anchors.fill: parent
        z: -1
        gradient: Gradient {
            GradientStop { position: 0; color: "#132a20" }
            GradientStop { position: 1; color: "#0a1510" }
        }
    }

    Column {
        id: column
        x: 24
        y: 24
        width: sheet.width - 48
        spacing: 14

        Text {
            text: "Icons (" + icons.names().length + ")"
            color: sheet.gold
            font.pixelSize: 18
            font.bold: true
        }
        Flow {
            width: parent.width
            spacing: 6
            Repeater {
                model: icons.names()
                delegate: Rectangle {
                    width: 92
                    height: 74
                    radius: 8
                    color: "#1f3a2d"
                    border.color: "#2f5443"
                    Image {
                        id: glyph
                        source: icons.source(modelData)
                        sourceSize: Qt.size(26, 26)
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 9
                        visible: false
                    }
                    ColorOverlay {
                        anchors.fill: glyph
                        source: glyph
                        color: modelData.indexOf("fill") >= 0 ? sheet.gold : sheet.ink
                    }
                    Text {
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5
                        width: parent.width - 6
                        x: 3
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        color: "#b9c8bf"
                        font.pixelSize: 9
                        // Long names on two lines, whole.
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        lineHeight: 0.9
                    }
                }
            }
        }

        Text {
            text: "Pictures (" + images.names().length + ")"
            color: sheet.gold
            font.pixelSize: 18
            font.bold: true
            topPadding: 12
        }
        Flow {
            width: parent.width
            spacing: 10
            Repeater {
                model: images.names()
                delegate: Column {
                    spacing: 4
                    readonly property bool portrait: modelData.indexOf("Dealer_") === 0
                    readonly property bool card: modelData.indexOf("CardBack") === 0
                    readonly property bool logo: modelData === "AppLogo"
                    Rectangle {
                        width: portrait || logo ? 120 : card ? 86 : 214
                        height: portrait || logo ? 120 : card ? 120 : 138
                        radius: card ? 8 : 10
                        color: portrait ? "#3b2412" : "#0c1410"
                        border.color: "#6a5226"
                        clip: true
                        Image {
                            anchors.fill: parent
                            anchors.margins: 1
                            source: images.source(modelData)
                            fillMode: Image.PreserveAspectCrop
                            asynchronous: true
                            smooth: true
                            mipmap: true
                        }
                    }
                    Text {
                        text: modelData
                        color: "#b9c8bf"
                        font.pixelSize: 10
                    }
                }
            }
        }
    }
}
