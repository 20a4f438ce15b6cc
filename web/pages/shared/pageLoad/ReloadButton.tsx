// "Refresh": reloads the page at once, and stays disabled until the reload replaces it.
import { useState } from "react";
import { useTranslator } from "../../../i18n";
import { reloadPage } from "./reloadPage";

export function ReloadButton() {
  const t = useTranslator("admin");
  const [isRefreshing, setRefreshing] = useState(false);
  return (
    <button
      type="button"
      disabled={isRefreshing}
      onClick={() => {
        setRefreshing(true);
        reloadPage();
      }}
      className="text-xs text-zinc-500 transition-colors hover:text-zinc-300 disabled:cursor-default disabled:hover:text-zinc-500"
    >
      {isRefreshing ? t("refreshing") : t("refresh")}
    </button>
  );
}
