// On the public site's small screens, a signed-out visitor's menu: the feature pages and signing in.
import { useCallback, useRef, useState } from "react";
import { Link } from "react-router";
import { useTranslator } from "../../i18n";
import { featureLinks } from "./marketingMode";
import { useCloseOnEscape } from "./useCloseOnEscape";

export function SignedOutMenu({ className }: { className: string }) {
  const t = useTranslator("nav");
  const [isOpen, setOpen] = useState(false);
  const close = useCallback(() => setOpen(false), []);
  const button = useRef<HTMLButtonElement>(null);
  useCloseOnEscape(isOpen, close, button);
  return (
    <div className="relative sm:hidden">
      <button ref={button} type="button" aria-expanded={isOpen} onClick={() => setOpen((open) => !open)} className={`rounded-full border px-4 py-2 ${className}`}>
        {t("menu")}
      </button>
      {isOpen ? (
        <div className="absolute top-full end-0 z-50 mt-2 flex w-40 flex-col items-end gap-2 rounded-xl bg-black/90 p-3">
          {featureLinks.map((link) => (
            <Link key={link.key} to={link.href} onClick={close} className={className}>
              {t(link.key)}
            </Link>
          ))}
          <Link to="/signin" onClick={close} className={className}>
            {t("signIn")}
          </Link>
        </div>
      ) : null}
    </div>
  );
}
