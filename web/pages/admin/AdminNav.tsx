// The bar of administration areas above every admin page.
import { Link, useLocation } from "react-router";
import { useTranslator } from "../../i18n";
import { adminNavEntries, isNavEntryActive } from "./adminNav";

export function AdminNav() {
  const t = useTranslator("admin");
  const { pathname } = useLocation();
  return (
    <nav aria-label={t("nav.label")} className="flex gap-1 overflow-x-auto border-b border-white/10 pb-2">
      {adminNavEntries.map(({ key, href }) => {
        const isActive = isNavEntryActive(href, pathname);
        return (
          <Link
            key={key}
            to={href}
            aria-current={isActive ? "page" : undefined}
            className={`whitespace-nowrap rounded-md px-3 py-1.5 text-sm transition-colors ${
              isActive ? "bg-white/10 text-white" : "text-zinc-400 hover:text-zinc-200"
            }`}
          >
            {t(`nav.${key}`)}
          </Link>
        );
      })}
    </nav>
  );
}
