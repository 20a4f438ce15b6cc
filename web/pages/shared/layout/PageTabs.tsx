// The row of tabs under a page's title; the page keeps which one is active.

export interface PageTab {
  id: string;
  label: string;
}

export interface PageTabsProps {
  tabs: readonly PageTab[];
  active: string;
  onChange: (id: string) => void;
  className?: string;
}

export function PageTabs({ tabs, active, onChange, className = "" }: PageTabsProps) {
  return (
    <div className={`relative ${className}`}>
      <div aria-hidden="true" className="absolute inset-x-0 bottom-0 h-px bg-white/10" />
      <div role="tablist" className="relative flex gap-6 overflow-x-auto [scrollbar-width:none]">
        {tabs.map((tab) => {
          const isActive = tab.id === active;
          return (
            <button
              key={tab.id}
              type="button"
              role="tab"
              aria-selected={isActive}
              onClick={() => onChange(tab.id)}
              className={`shrink-0 whitespace-nowrap border-b py-2 text-xs font-medium uppercase tracking-wider transition-colors ${
                isActive ? "border-white text-white" : "border-transparent text-zinc-500 hover:text-zinc-300"
              }`}
            >
              {tab.label}
            </button>
          );
        })}
      </div>
    </div>
  );
}
