// The header across the top of every page, as other folders see it.
export { HeaderBar, type HeaderBarProps } from "./HeaderBar";
