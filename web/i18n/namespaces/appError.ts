// Texts of the screen that replaces the page after a render failure.
import { defineNamespace } from "../defineNamespace";

export const appError = defineNamespace(
  {
    title: "Something went wrong",
    description: "An unexpected error occurred. Please restart the app.",
  },
  {
    ar: { title: "حدث خطأ ما", description: "حدث خطأ غير متوقع. يُرجى إعادة تشغيل التطبيق." },
    de: {
      title: "Etwas ist schiefgelaufen",
      description: "Ein unerwarteter Fehler ist aufgetreten. Bitte starte die App neu.",
    },
    es: {
      title: "Algo salió mal",
      description: "Se produjo un error inesperado. Reinicia la aplicación.",
    },
    fr: {
      title: "Un problème est survenu",
      description: "Une erreur inattendue s’est produite. Veuillez redémarrer l’application.",
    },
    hi: {
      title: "कुछ गलत हो गया",
      description: "एक अनपेक्षित त्रुटि हुई। कृपया ऐप को फिर से शुरू करें।",
    },
    it: {
      title: "Qualcosa è andato storto",
      description: "Si è verificato un errore imprevisto. Riavvia l’app.",
    },
    ja: {
      title: "問題が発生しました",
      description: "予期しないエラーが発生しました。アプリを再起動してください。",
    },
    ko: {
      title: "문제가 발생했습니다",
      description: "예기치 않은 오류가 발생했습니다. 앱을 다시 시작해 주세요.",
    },
    pt: {
      title: "Algo deu errado",
      description: "Ocorreu um erro inesperado. Reinicie o aplicativo.",
    },
    zh: { title: "出了点问题", description: "发生了意外错误。请重新启动应用。" },
  },
);
