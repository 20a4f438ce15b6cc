// The bar across the top of every page: the logo, the voice pill, and the menu or the sign-in link. The
// desktop window has no title bar, so a press on the bar itself (not on its links or buttons) moves it.
// Pages start below the bar, so neither the bar nor its drag region ever lies over anything of theirs.
import { useCallback, useRef, useState, type MouseEvent } from "react";
import { Link, useLocation } from "react-router";
import { useHasAuthToken } from "../../api";
import { useVoiceState } from "../VoiceStateContext";
import { useTranslator } from "../../i18n";
import { appWindow, isNativeHost } from "../../native";
import { isPhoneOrTabletAgent } from "../../platform";
import { featureLinks, isMarketingMode } from "./marketingMode";
import { MenuDropdown } from "./MenuDropdown";
import { signOut } from "./signOut";
import { SignedOutMenu } from "./SignedOutMenu";
import { useCloseOnEscape } from "./useCloseOnEscape";
import { VoicePill } from "./VoicePill";
import { reportDropped } from "../../logging";

export interface HeaderBarProps {
  initialSignedIn?: boolean;
  initialIsAdmin?: boolean;
}

function moveWindow(event: MouseEvent<HTMLDivElement>): void {
  if (event.button !== 0 || event.target !== event.currentTarget) return;
  appWindow.startDragging().catch(reportDropped("HeaderBar: startDragging"));
}

export function HeaderBar({ initialSignedIn, initialIsAdmin = false }: HeaderBarProps) {
  const t = useTranslator("nav");
  const { pathname } = useLocation();
  const hasToken = useHasAuthToken();
  const isSignedIn = initialSignedIn ?? hasToken;
  const { vs, primaryAction } = useVoiceState();
  const [isMenuOpen, setMenuOpen] = useState(false);
  const isMarketing = isMarketingMode(pathname, isNativeHost());
  const isDragRegion = isNativeHost() && !isPhoneOrTabletAgent();
  const linkText = isMarketing ? "text-white/70 hover:text-white" : "text-white/25 hover:text-white/60";
  const linkBorder = isMarketing ? "border-white/30" : "border-white/10";
  const linkTone = `${linkText} ${linkBorder}`;
  const label = "text-[11px] uppercase tracking-[0.2em] transition-colors";
  const closeMenu = useCallback(() => setMenuOpen(false), []);
  const menuButton = useRef<HTMLButtonElement>(null);
  useCloseOnEscape(isMenuOpen, closeMenu, menuButton);

  return (
    <header data-testid="header-bar" className="pointer-events-none fixed inset-x-0 top-0 z-[45] h-(--header-height)">
      <div className="absolute inset-0 bg-gradient-to-b from-black to-transparent" />
      <div
        data-testid="header-row"
        data-drag-region={isDragRegion ? "" : undefined}
        onMouseDown={isDragRegion ? moveWindow : undefined}
        className="pointer-events-auto relative box-border flex h-full items-center justify-between px-6 pt-[max(24px,env(safe-area-inset-top))] pb-4"
      >
        <Link to={isSignedIn ? "/talk" : "/"} aria-label={t("logoAlt")} className={`block w-10 transition-opacity ${isMarketing ? "opacity-80 hover:opacity-100" : "opacity-30 hover:opacity-70"}`}>
          <img src="/quvo-logo.svg" alt={t("logoAlt")} width={40} className="block w-10" draggable={false} />
        </Link>
        <div className="absolute top-[max(24px,env(safe-area-inset-top))] left-1/2 -translate-x-1/2">
          <VoicePill vs={vs} onTalk={primaryAction} />
        </div>
        <div className="flex items-center gap-5">
          {isMarketing
            ? featureLinks.map((link) => (
                <Link key={link.key} to={link.href} className={`hidden sm:inline ${label} ${linkTone}`}>
                  {t(link.key)}
                </Link>
              ))
            : null}
          {isSignedIn ? (
            <div className="relative">
              <button
                ref={menuButton}
                type="button"
                data-tour="account"
                aria-expanded={isMenuOpen}
                onClick={() => setMenuOpen((open) => !open)}
                className={`flex items-center gap-2 rounded-full border px-4 py-2 ${label} ${linkText} ${isMenuOpen ? "border-white" : linkBorder}`}
              >
                <span className={`h-1.5 w-1.5 rounded-full ${initialIsAdmin ? "bg-violet-400" : "bg-emerald-400"}`} />
                {t("menu")}
              </button>
              {isMenuOpen ? (
                <>
                  <div data-testid="menu-outside" className="fixed inset-0" onClick={closeMenu} />
                  <MenuDropdown
                    isAdmin={initialIsAdmin}
                    pathname={pathname}
                    showMarketingLinks={isMarketing}
                    onClose={closeMenu}
                    onSignOut={() => {
                      closeMenu();
                      signOut();
                    }}
                  />
                </>
              ) : null}
            </div>
          ) : (
            <>
              {isMarketing ? <SignedOutMenu className={`${label} ${linkTone}`} /> : null}
              {pathname.startsWith("/signin") ? null : (
                <Link to="/signin" data-tour="account" className={`hidden sm:inline ${label} ${linkTone}`}>
                  {t("signIn")}
                </Link>
              )}
            </>
          )}
        </div>
      </div>
    </header>
  );
}
