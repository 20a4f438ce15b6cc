// The frame of every admin page: nothing shows until the server has confirmed staff access; then the
// navigation bar with the child page below it.
import { Outlet } from "react-router";
import { useTranslator } from "../../i18n";
import { reloadPage } from "../shared";
import { AdminNav } from "./AdminNav";
import { useAdminAccess } from "./useAdminAccess";

export default function AdminFrame() {
  const t = useTranslator("admin");
  const access = useAdminAccess();
  if (access === "checking") {
    return (
      <div className="fixed inset-0 flex items-center justify-center bg-black text-sm text-zinc-400">{t("access.verifying")}</div>
    );
  }
  if (access === "unreachable") {
    return (
      <div className="fixed inset-0 flex flex-col items-center justify-center gap-4 bg-black text-sm text-zinc-300">
        <p>{t("access.unreachable")}</p>
        <button type="button" onClick={reloadPage} className="rounded-full bg-white px-4 py-1.5 text-black hover:bg-zinc-200">
          {t("access.retry")}
        </button>
      </div>
    );
  }
  return (
    <main className="min-h-full bg-black px-6 pt-12 pb-12 text-white">
      <div className="mx-auto flex w-full max-w-6xl flex-col gap-6">
        <AdminNav />
        <Outlet />
      </div>
    </main>
  );
}
