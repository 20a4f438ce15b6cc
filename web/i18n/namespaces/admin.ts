// Texts of the administration pages.
import { defineNamespace } from "../defineNamespace";

export const admin = defineNamespace(
  { refresh: "Refresh", refreshing: "refreshing..." },
  {
    ar: { refresh: "تحديث", refreshing: "جارٍ التحديث..." },
    de: { refresh: "Aktualisieren", refreshing: "wird aktualisiert..." },
    es: { refresh: "Actualizar", refreshing: "actualizando..." },
    fr: { refresh: "Actualiser", refreshing: "actualisation..." },
    hi: { refresh: "रीफ़्रेश करें", refreshing: "रीफ़्रेश हो रहा है..." },
    it: { refresh: "Aggiorna", refreshing: "aggiornamento..." },
    ja: { refresh: "更新", refreshing: "更新中..." },
    ko: { refresh: "새로고침", refreshing: "새로고침 중..." },
    pt: { refresh: "Atualizar", refreshing: "atualizando..." },
    zh: { refresh: "刷新", refreshing: "正在刷新..." },
  },
);
