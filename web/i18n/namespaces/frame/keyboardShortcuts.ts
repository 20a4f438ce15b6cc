// Texts of the keyboard-shortcut sheet (the shortcut descriptions themselves stay in English).
import { defineNamespace } from "../../defineNamespace";

export const keyboardShortcuts = defineNamespace(
  {
    title: "Keyboard Shortcuts",
    dialogLabel: "Keyboard shortcuts",
    close: "Close keyboard shortcuts",
    hint: "Press Esc or click outside to close",
  },
  {
    ar: {
      title: "اختصارات لوحة المفاتيح",
      dialogLabel: "اختصارات لوحة المفاتيح",
      close: "إغلاق اختصارات لوحة المفاتيح",
      hint: "اضغط Esc أو انقر خارج النافذة للإغلاق",
    },
    de: {
      title: "Tastenkürzel",
      dialogLabel: "Tastenkürzel",
      close: "Tastenkürzel schließen",
      hint: "Drücke Esc oder klicke daneben, um zu schließen",
    },
    es: {
      title: "Atajos de teclado",
      dialogLabel: "Atajos de teclado",
      close: "Cerrar atajos de teclado",
      hint: "Pulsa Esc o haz clic fuera para cerrar",
    },
    fr: {
      title: "Raccourcis clavier",
      dialogLabel: "Raccourcis clavier",
      close: "Fermer les raccourcis clavier",
      hint: "Appuyez sur Échap ou cliquez à l’extérieur pour fermer",
    },
    hi: {
      title: "कीबोर्ड शॉर्टकट",
      dialogLabel: "कीबोर्ड शॉर्टकट",
      close: "कीबोर्ड शॉर्टकट बंद करें",
      hint: "बंद करने के लिए Esc दबाएँ या बाहर क्लिक करें",
    },
    it: {
      title: "Scorciatoie da tastiera",
      dialogLabel: "Scorciatoie da tastiera",
      close: "Chiudi le scorciatoie da tastiera",
      hint: "Premi Esc o fai clic fuori per chiudere",
    },
    ja: {
      title: "キーボードショートカット",
      dialogLabel: "キーボードショートカット",
      close: "キーボードショートカットを閉じる",
      hint: "Esc を押すか外側をクリックすると閉じます",
    },
    ko: {
      title: "키보드 단축키",
      dialogLabel: "키보드 단축키",
      close: "키보드 단축키 닫기",
      hint: "Esc를 누르거나 바깥쪽을 클릭하면 닫힙니다",
    },
    pt: {
      title: "Atalhos de teclado",
      dialogLabel: "Atalhos de teclado",
      close: "Fechar atalhos de teclado",
      hint: "Pressione Esc ou clique fora para fechar",
    },
    zh: {
      title: "键盘快捷键",
      dialogLabel: "键盘快捷键",
      close: "关闭键盘快捷键",
      hint: "按 Esc 或点击外部即可关闭",
    },
  },
);
