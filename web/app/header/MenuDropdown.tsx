// The signed-in menu under the header's menu button: the user's country, the pages in four groups, the
// administration for an administrator, and signing out. It sits on an opaque panel of its own, so that
// nothing of the page shows between or behind its items (the engine may draw no backdrop blur at all);
// a short window scrolls the panel, which ends inside the window, rather than cutting it off.
import { useRef } from "react";
import { Link } from "react-router";
import { useMenuKeys } from "../../dialog";
import { useTranslator } from "../../i18n";
import { CountryRow } from "./CountryRow";
import { featureLinks } from "./marketingMode";
import { adminHref, isCurrentLink, menuGroups } from "./menuLinks";
import { useUserRegion } from "./useUserRegion";

export interface MenuDropdownProps {
  isAdmin: boolean;
  pathname: string;
  showMarketingLinks: boolean;
  onClose: () => void;
  onSignOut: () => void;
}

function linkClass(isCurrent: boolean): string {
  return isCurrent ? "font-medium text-white" : "text-white/70 transition-colors hover:text-white";
}

export function MenuDropdown({ isAdmin, pathname, showMarketingLinks, onClose, onSignOut }: MenuDropdownProps) {
  const t = useTranslator("dropdown");
  const nav = useTranslator("nav");
  // Mounted for one opening, so the region is asked for again each time the menu opens.
  const region = useUserRegion();
  const currentness = (href: string) => (isCurrentLink(href, pathname) ? "page" : undefined);
  const panel = useRef<HTMLElement>(null);
  useMenuKeys(true, panel);
  return (
    <nav
      ref={panel}
      data-testid="menu-dropdown"
      className="absolute top-full end-0 z-50 mt-2 flex max-h-[calc(100dvh-var(--header-height)-1rem)] w-max max-w-[calc(100vw-3rem)] flex-col items-end gap-2.5 overflow-y-auto overscroll-contain rounded-2xl border border-white/10 bg-black px-5 py-4 text-end text-[11px] uppercase tracking-[0.2em] shadow-2xl shadow-black"
    >
      {showMarketingLinks ? (
        <div className="flex flex-col items-end gap-1.5 sm:hidden">
          {featureLinks.map((link) => (
            <Link key={link.key} to={link.href} onClick={onClose} className={linkClass(false)}>
              {nav(link.key)}
            </Link>
          ))}
        </div>
      ) : null}
      <CountryRow region={region} onClose={onClose} />
      {menuGroups.map((group) => (
        <div key={group[0]!.key} className="flex flex-col items-end gap-1.5">
          {group.map((link) => (
            <Link
              key={link.key}
              to={link.href}
              onClick={onClose}
              aria-current={currentness(link.href)}
              className={linkClass(isCurrentLink(link.href, pathname))}
            >
              {t(link.key)}
            </Link>
          ))}
        </div>
      ))}
      {isAdmin ? (
        <Link to={adminHref} onClick={onClose} aria-current={currentness(adminHref)} className={linkClass(isCurrentLink(adminHref, pathname))}>
          {t("admin")}
        </Link>
      ) : null}
      <button
        type="button"
        onClick={onSignOut}
        className="text-white/50 uppercase tracking-[0.2em] [text-shadow:0_0_12px_rgba(0,0,0,0.95),0_0_4px_rgba(0,0,0,0.9)] transition-colors hover:text-red-400"
      >
        {t("signOut")}
      </button>
    </nav>
  );
}
