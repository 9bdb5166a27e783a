; SPDX-FileCopyrightText: 2026 The Huevane developers
; SPDX-License-Identifier: MIT
; The Windows installer: per machine, into Program Files (or where the
; installed copy is, which it updates), with a licence page, a Start menu
; entry and an uninstaller; /S runs either silently. Neither touches a copy
; that is running. Built by windows/package.sh, which defines VERSION, ICON,
; OUTFILE, LICENCE (the licence page's text), FILES (the File lines, the
; program folder in a fixed order), FILELIST (the uninstaller's Delete
; lines) and SIZE_KB.
Unicode true
; The 64-bit stub: the 32-bit one does nothing under a 64-bit-only Wine.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true
; The same files give the same installer: no file times stored (files get
; the time they are installed at).
SetDateSave off
; A file that cannot be written stops the installation (Retry or Cancel, or
; a failure when silent) rather than being skipped.
AllowSkipFiles off

!include MUI2.nsh

!define KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Huevane"

Name "Huevane"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Huevane"
; An update goes where the installed copy is, wherever the user put it.
InstallDirRegKey HKLM "${KEY}" "InstallLocation"
BrandingText "Huevane ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Huevane"
VIAddVersionKey /LANG=0 "FileDescription" "Huevane installer"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "The Huevane developers"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\huevane.exe"
!insertmacro MUI_PAGE_LICENSE "${LICENCE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE closeRunningCopy
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE un.closeRunningCopy
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The system's language picks one of these.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"

LangString installRunning ${LANG_ENGLISH} "Huevane is running from $INSTDIR, so it cannot be updated.$\r$\n$\r$\nClose Huevane, then choose Retry to go on, or Cancel to leave it as it is."
LangString installRunning ${LANG_RUSSIAN} "Huevane запущен из $INSTDIR, и обновить его нельзя.$\r$\n$\r$\nЗакройте Huevane и нажмите «Повторить», чтобы продолжить, или «Отмена», чтобы ничего не менять."
LangString uninstallRunning ${LANG_ENGLISH} "Huevane is running from $INSTDIR, so it cannot be removed.$\r$\n$\r$\nClose Huevane, then choose Retry to go on, or Cancel to keep it."
LangString uninstallRunning ${LANG_RUSSIAN} "Huevane запущен из $INSTDIR, и удалить его нельзя.$\r$\n$\r$\nЗакройте Huevane и нажмите «Повторить», чтобы продолжить, или «Отмена», чтобы его оставить."

; Waits until no Huevane runs from $INSTDIR, or quits, having changed
; nothing: with 1 (the user cancelled) or, silently, with 2. Windows lets no
; one open a running program's file for writing (Wine neither), whoever
; started it and whichever version it is; a window or a mutex to look for
; would need the program's help and miss the copies already installed.
!macro closeRunningCopy un message
Function ${un}closeRunningCopy
  check:
    IfFileExists "$INSTDIR\huevane.exe" 0 done
    ClearErrors
    ; Append: the file is opened, never changed.
    FileOpen $0 "$INSTDIR\huevane.exe" a
    IfErrors running
    FileClose $0
    Goto done
  running:
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(${message})" /SD IDCANCEL IDRETRY check
    SetErrorLevel 1
    IfSilent 0 +2
      SetErrorLevel 2
    Quit
  done:
FunctionEnd
!macroend
!insertmacro closeRunningCopy "" installRunning
!insertmacro closeRunningCopy "un." uninstallRunning

Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section
  ; Again: silently there was no page, and the program may have been
  ; started since.
  Call closeRunningCopy
!include "${FILES}"
  ; The shortcut's working folder
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Huevane.lnk" "$INSTDIR\huevane.exe"
  WriteRegStr HKLM "${KEY}" "DisplayName" "Huevane"
  WriteRegStr HKLM "${KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${KEY}" "Publisher" "The Huevane developers"
  WriteRegStr HKLM "${KEY}" "DisplayIcon" "$INSTDIR\huevane.exe"
  WriteRegStr HKLM "${KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Call un.closeRunningCopy
!include "${FILELIST}"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: files the user put there stay.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Huevane.lnk"
  DeleteRegKey HKLM "${KEY}"
SectionEnd
