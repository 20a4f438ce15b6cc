// Texts of the talk screen.
import { defineNamespace } from "../defineNamespace";

export const talk = defineNamespace(
  {
    somethingWrong: "Something went wrong. Try again.",
    noConnection: "No connection. Check your network and try again.",
  },
  {
    ar: {
      somethingWrong: "حدث خطأ ما. حاول مرة أخرى.",
      noConnection: "لا يوجد اتصال. تحقق من شبكتك وحاول مرة أخرى.",
    },
    de: {
      somethingWrong: "Etwas ist schiefgelaufen. Versuch es noch einmal.",
      noConnection: "Keine Verbindung. Prüfe dein Netzwerk und versuch es noch einmal.",
    },
    es: {
      somethingWrong: "Algo salió mal. Inténtalo de nuevo.",
      noConnection: "Sin conexión. Revisa tu red e inténtalo de nuevo.",
    },
    fr: {
      somethingWrong: "Un problème est survenu. Réessayez.",
      noConnection: "Pas de connexion. Vérifiez votre réseau et réessayez.",
    },
    hi: {
      somethingWrong: "कुछ गलत हो गया। फिर से कोशिश करें।",
      noConnection: "कोई कनेक्शन नहीं। अपना नेटवर्क जाँचें और फिर से कोशिश करें।",
    },
    it: {
      somethingWrong: "Qualcosa è andato storto. Riprova.",
      noConnection: "Nessuna connessione. Controlla la tua rete e riprova.",
    },
    ja: {
      somethingWrong: "問題が発生しました。もう一度お試しください。",
      noConnection: "接続されていません。ネットワークを確認して、もう一度お試しください。",
    },
    ko: {
      somethingWrong: "문제가 발생했습니다. 다시 시도해 주세요.",
      noConnection: "연결되지 않았습니다. 네트워크를 확인하고 다시 시도해 주세요.",
    },
    pt: {
      somethingWrong: "Algo deu errado. Tente novamente.",
      noConnection: "Sem conexão. Verifique sua rede e tente novamente.",
    },
    zh: {
      somethingWrong: "出了点问题。请重试。",
      noConnection: "没有网络连接。请检查网络后重试。",
    },
  },
);
