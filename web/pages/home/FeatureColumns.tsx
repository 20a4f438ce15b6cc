// What Quvo does, in four columns: it speaks, remembers, acts and takes meeting notes.
import type { ReactNode } from "react";
import type { Translator } from "../../i18n";
import { outlineStroke } from "../shared";

function Icon({ children }: { children: ReactNode }) {
  return (
    <svg viewBox="0 0 24 24" className="size-8 text-white" aria-hidden="true" {...outlineStroke}>
      {children}
    </svg>
  );
}

const kFeatures: readonly { key: string; icon: ReactNode }[] = [
  {
    key: "speaks",
    icon: (
      <Icon>
        <rect x="9" y="3" width="6" height="11" rx="3" />
        <path d="M5.5 11a6.5 6.5 0 0 0 13 0M12 17.5V21" />
      </Icon>
    ),
  },
  {
    key: "remembers",
    icon: (
      <Icon>
        <circle cx="6" cy="6" r="2.5" />
        <circle cx="18" cy="9" r="2.5" />
        <circle cx="9" cy="18" r="2.5" />
        <path d="M8.4 6.9 15.6 8.2M16.6 11.1l-5.8 5.1M6.6 8.4l1.7 7.2" />
      </Icon>
    ),
  },
  {
    key: "acts",
    icon: (
      <Icon>
        <path d="M13 2 4.5 13.5H12L11 22l8.5-11.5H12z" />
      </Icon>
    ),
  },
  {
    key: "meetings",
    icon: (
      <Icon>
        <rect x="3" y="4" width="18" height="12" rx="2" />
        <path d="M8 20h8M12 16v4" />
      </Icon>
    ),
  },
];

export function FeatureColumns({ t }: { t: Translator }) {
  return (
    <section className="border-t border-white/10 bg-black px-6 py-24">
      <ul className="mx-auto grid max-w-5xl gap-10 sm:grid-cols-2 lg:grid-cols-4">
        {kFeatures.map(({ key, icon }) => (
          <li key={key} className="flex flex-col gap-4">
            {icon}
            <h3 className="text-lg font-medium text-white">{t(`${key}Headline`)}</h3>
            <p className="text-sm leading-relaxed text-zinc-400">{t(`${key}Body`)}</p>
          </li>
        ))}
      </ul>
    </section>
  );
}
