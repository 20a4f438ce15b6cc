// Texts of the notice that the server ended the session: a refresh it refused signed the person out.
import { defineNamespace } from "../../defineNamespace";

export const sessionEnded = defineNamespace(
  {
    signedOut: "You were signed out. <signIn>Sign in again.</signIn>",
    dismiss: "Dismiss",
  },
  {
    ar: { signedOut: "تم تسجيل خروجك. <signIn>سجّل الدخول مرة أخرى.</signIn>", dismiss: "إغلاق" },
    de: { signedOut: "Du wurdest abgemeldet. <signIn>Melde dich erneut an.</signIn>", dismiss: "Schließen" },
    es: { signedOut: "Se cerró tu sesión. <signIn>Vuelve a iniciar sesión.</signIn>", dismiss: "Cerrar" },
    fr: { signedOut: "Vous avez été déconnecté. <signIn>Reconnectez-vous.</signIn>", dismiss: "Fermer" },
    hi: { signedOut: "आपको साइन आउट कर दिया गया। <signIn>फिर से साइन इन करें।</signIn>", dismiss: "बंद करें" },
    it: { signedOut: "Sei stato disconnesso. <signIn>Accedi di nuovo.</signIn>", dismiss: "Chiudi" },
    ja: { signedOut: "サインアウトされました。<signIn>もう一度サインインしてください。</signIn>", dismiss: "閉じる" },
    ko: { signedOut: "로그아웃되었습니다. <signIn>다시 로그인하세요.</signIn>", dismiss: "닫기" },
    pt: { signedOut: "Sua sessão foi encerrada. <signIn>Entre novamente.</signIn>", dismiss: "Fechar" },
    zh: { signedOut: "你已被登出。<signIn>请重新登录。</signIn>", dismiss: "关闭" },
  },
);
