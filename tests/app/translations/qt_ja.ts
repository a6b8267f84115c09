<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A tiny stand-in for Qt's own Japanese catalogue, made into qt_ja.qm at build time. -->
<TS version="2.1" language="ja_JP">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
</context>
</TS>
