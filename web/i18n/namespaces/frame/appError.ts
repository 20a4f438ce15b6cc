// Texts of the screens that replace the page after a render failure, and of the last resort for a page
// that stopped.
import { defineNamespace } from "../../defineNamespace";

export const appError = defineNamespace(
  {
    title: "Something went wrong",
    description: "An unexpected error occurred. Please restart the app.",
    lastResort: {
      description: "Quvo stopped because of an error it could not get past.",
      unknown: "No reason was given.",
      reload: "Reload",
    },
  },
  {
    ar: {
      title: "حدث خطأ ما",
      description: "حدث خطأ غير متوقع. يُرجى إعادة تشغيل التطبيق.",
      lastResort: { description: "توقّف Quvo بسبب خطأ لم يتمكن من تجاوزه.", unknown: "لم يُذكر أي سبب.", reload: "إعادة التحميل" },
    },
    de: {
      title: "Etwas ist schiefgelaufen",
      description: "Ein unerwarteter Fehler ist aufgetreten. Bitte starte die App neu.",
      lastResort: { description: "Quvo wurde wegen eines Fehlers angehalten, über den es nicht hinwegkam.", unknown: "Es wurde kein Grund genannt.", reload: "Neu laden" },
    },
    es: {
      title: "Algo salió mal",
      description: "Se produjo un error inesperado. Reinicia la aplicación.",
      lastResort: { description: "Quvo se detuvo por un error que no pudo superar.", unknown: "No se indicó ningún motivo.", reload: "Recargar" },
    },
    fr: {
      title: "Un problème est survenu",
      description: "Une erreur inattendue s’est produite. Veuillez redémarrer l’application.",
      lastResort: { description: "Quvo s’est arrêté à cause d’une erreur qu’il n’a pas pu surmonter.", unknown: "Aucune raison n’a été donnée.", reload: "Recharger" },
    },
    hi: {
      title: "कुछ गलत हो गया",
      description: "एक अनपेक्षित त्रुटि हुई। कृपया ऐप को फिर से शुरू करें।",
      lastResort: { description: "Quvo एक ऐसी त्रुटि के कारण रुक गया जिससे वह आगे नहीं बढ़ सका।", unknown: "कोई कारण नहीं बताया गया।", reload: "फिर से लोड करें" },
    },
    it: {
      title: "Qualcosa è andato storto",
      description: "Si è verificato un errore imprevisto. Riavvia l’app.",
      lastResort: { description: "Quvo si è fermato per un errore che non è riuscito a superare.", unknown: "Non è stato indicato alcun motivo.", reload: "Ricarica" },
    },
    ja: {
      title: "問題が発生しました",
      description: "予期しないエラーが発生しました。アプリを再起動してください。",
      lastResort: { description: "Quvo は回復できないエラーのため停止しました。", unknown: "理由は示されていません。", reload: "再読み込み" },
    },
    ko: {
      title: "문제가 발생했습니다",
      description: "예기치 않은 오류가 발생했습니다. 앱을 다시 시작해 주세요.",
      lastResort: { description: "Quvo가 복구할 수 없는 오류로 멈췄습니다.", unknown: "이유가 제공되지 않았습니다.", reload: "새로고침" },
    },
    pt: {
      title: "Algo deu errado",
      description: "Ocorreu um erro inesperado. Reinicie o aplicativo.",
      lastResort: { description: "O Quvo parou por causa de um erro que não conseguiu superar.", unknown: "Nenhum motivo foi informado.", reload: "Recarregar" },
    },
    zh: {
      title: "出了点问题",
      description: "发生了意外错误。请重新启动应用。",
      lastResort: { description: "Quvo 因无法恢复的错误而停止。", unknown: "未提供原因。", reload: "重新加载" },
    },
  },
);
