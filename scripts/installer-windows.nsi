; The Windows installer, made by scripts/package-windows.sh with Debian's makensis, which
; defines VERSION, PACKAGE (the folder with the file lists and the finish page's picture),
; ROOT, LICENSE_FILE, GUIDE (the user's guide's name) and OUTFILE.
; A per-user install: no administrator, the user's own programs folder, Start menu and
; Apps & features entry.
; A 64-bit installer for the 64-bit program (and for a Wine without 32-bit support).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define PRODUCT "Make Sorvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\MakeSorvane"

Name "${PRODUCT}"
; The line above the buttons names the program, not NSIS.
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=1041 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1041 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1041 "FileDescription" "${PRODUCT} セットアップ"
VIAddVersionKey /LANG=1041 "CompanyName" "Make Sorvane developers"
VIAddVersionKey /LANG=1041 "LegalCopyright" "Copyright (c) 2026 Make Sorvane developers"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!define MUI_ICON "${ROOT}/app/resources/makesorvane.ico"
!define MUI_UNICON "${ROOT}/app/resources/makesorvane.ico"
!define MUI_ABORTWARNING
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PACKAGE}/finish-page.bmp"
!define MUI_FINISHPAGE_RUN "$INSTDIR\makesorvane.exe"
!define MUI_FINISHPAGE_SHOWREADME "$INSTDIR\${GUIDE}"
!define MUI_FINISHPAGE_SHOWREADME_TEXT "「はじめにお読みください」を開く"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_CUSTOMFUNCTION_GUIINIT FitButtons
!define MUI_CUSTOMFUNCTION_UNGUIINIT un.FitButtons

!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

Var MadeProgramsFolder

; The buttons are 50 dialog units wide, which fits インストール(&I) in ＭＳ Ｐゴシック at
; 9 pt with little to spare; Yu Gothic UI, Meiryo UI or the face a system puts in place
; of a missing one run wider and cut the label. So each button is widened, once, to the
; widest label it shows on any page, as measured in the font it has; Back moves left with
; Next, which it touches, and both keep their gap to Cancel.
!macro FIT_BUTTONS UN
  ; LABEL_WIDTH: pops a label and pushes its width in pixels, with the margin a button
  ; gives its label (half the text's height on either side). An access key's & counts as
  ; a character, a little room to spare.
  Function ${UN}LabelWidth
    Exch $R0
    Push $R1
    Push $R2
    StrLen $R1 $R0
    System::Call '*(i 0, i 0) p .R2'
    System::Call 'gdi32::GetTextExtentPoint32W(p $FitButtons.DC, w R0, i R1, p R2)'
    System::Call '*$R2(i .R0, i .R1)'
    System::Free $R2
    IntOp $R0 $R0 + $R1
    Pop $R2
    Pop $R1
    Exch $R0
  FunctionEnd

  ; Pops a button's id and a width; widens the button leftwards to that width when it is
  ; narrower, then moves it left by $FitButtons.Shift, and adds what it grew to the shift.
  Function ${UN}WidenButton
    Exch $R0 ; id
    Exch
    Exch $R1 ; width wanted
    Push $R2
    Push $R3
    Push $R4
    Push $R5
    Push $R6
    Push $R7
    GetDlgItem $R0 $HWNDPARENT $R0
    System::Call '*(i 0, i 0, i 0, i 0) p .R2'
    System::Call 'user32::GetWindowRect(p R0, p R2)'
    System::Call 'user32::MapWindowPoints(p 0, p $HWNDPARENT, p R2, i 2)'
    System::Call '*$R2(i .R3, i .R4, i .R5, i .R6)'
    System::Free $R2
    IntOp $R7 $R5 - $R3 ; its width now
    ${If} $R1 < $R7
      StrCpy $R1 $R7
    ${EndIf}
    IntOp $R5 $R5 - $FitButtons.Shift ; its new right edge
    IntOp $R3 $R5 - $R1
    IntOp $R6 $R6 - $R4
    System::Call 'user32::SetWindowPos(p R0, p 0, i R3, i R4, i R1, i R6, i 0x14)' ; SWP_NOZORDER | SWP_NOACTIVATE
    IntOp $R1 $R1 - $R7
    IntOp $FitButtons.Shift $FitButtons.Shift + $R1
    Pop $R7
    Pop $R6
    Pop $R5
    Pop $R4
    Pop $R3
    Pop $R2
    Pop $R1
    Pop $R0
  FunctionEnd

  Function ${UN}FitButtons
    Push $0
    Push $1
    Push $2
    Push $3
    GetDlgItem $0 $HWNDPARENT 1
    SendMessage $0 ${WM_GETFONT} 0 0 $1
    System::Call 'user32::GetDC(p r0) p .r2'
    StrCpy $FitButtons.DC $2
    System::Call 'gdi32::SelectObject(p r2, p r1) p .r3'
    ; From the right: Cancel, then Next, which shows the most labels, then Back. What
    ; Cancel grows moves Next and Back left with it.
    StrCpy $FitButtons.Shift 0
    Push "$(^CancelBtn)"
    Call ${UN}LabelWidth
    Push 2
    Call ${UN}WidenButton
    StrCpy $1 0
    !insertmacro FIT_BUTTONS_WIDEST "$(^NextBtn)" "${UN}"
    !insertmacro FIT_BUTTONS_WIDEST "$(^AgreeBtn)" "${UN}"
    !insertmacro FIT_BUTTONS_WIDEST "$(^InstallBtn)" "${UN}"
    !insertmacro FIT_BUTTONS_WIDEST "$(^UninstallBtn)" "${UN}"
    !insertmacro FIT_BUTTONS_WIDEST "$(^CloseBtn)" "${UN}"
    !insertmacro FIT_BUTTONS_WIDEST "$(MUI_BUTTONTEXT_FINISH)" "${UN}"
    Push $1
    Push 1
    Call ${UN}WidenButton
    Push "$(^BackBtn)"
    Call ${UN}LabelWidth
    Push 3
    Call ${UN}WidenButton
    System::Call 'gdi32::SelectObject(p $FitButtons.DC, p r3)'
    System::Call 'user32::ReleaseDC(p r0, p $FitButtons.DC)'
    Pop $3
    Pop $2
    Pop $1
    Pop $0
  FunctionEnd
!macroend
; FIT_BUTTONS_WIDEST LABEL UN: $1 becomes LABEL's width where that is wider.
!macro FIT_BUTTONS_WIDEST LABEL UN
  Push "${LABEL}"
  Call ${UN}LabelWidth
  Pop $2
  ${If} $2 > $1
    StrCpy $1 $2
  ${EndIf}
!macroend
Var FitButtons.DC
Var FitButtons.Shift
!insertmacro FIT_BUTTONS ""
!insertmacro FIT_BUTTONS "un."

Section "Install"
  SetShellVarContext current
  ; A fresh profile may have no per-user programs folder yet; the uninstaller then takes
  ; it away again when it is empty.
  StrCpy $MadeProgramsFolder 0
  ${IfNot} ${FileExists} "$LOCALAPPDATA\Programs\*.*"
    StrCpy $MadeProgramsFolder 1
  ${EndIf}
  SetOutPath "$INSTDIR"
  !include "${PACKAGE}/install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\makesorvane.exe" "" \
                 "$INSTDIR\makesorvane.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Make Sorvane developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\makesorvane.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder" $MadeProgramsFolder
  SectionGetSize 0 $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes exactly what was installed, so a folder the user chose keeps its other files.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  !include "${PACKAGE}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  ${If} $0 == 1
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
