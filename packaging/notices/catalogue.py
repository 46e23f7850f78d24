"""The catalogue of components that a program may link in, and the list of
Debian source package versions, as make-notices and check-linked read them.

The catalogue is a list of stanzas, each of "Field: value" lines, a value
going on in lines that start with a blank (a line of a single "." is an
empty line of it), stanzas parted by empty lines, "#" lines ignored. Each
stanza has Component (a short name), Title, Source (the Debian source
package), License, Texts (file names under the texts folder,
blank-separated) and Links (shell patterns of the linked files that are the
component's: an archive's path, or "archive(member)"), and may have
Copyright and Note.
"""

REQUIRED = ("Component", "Title", "Source", "License", "Texts", "Links")


class Invalid(Exception):
    pass


def read(path):
    components, stanza, field = {}, {}, None

    def close():
        if not stanza:
            return
        missing = [name for name in REQUIRED if not stanza.get(name)]
        if missing:
            raise Invalid("%s: the stanza %r has no %s" % (path, stanza.get("Component"),
                                                           ", ".join(missing)))
        if stanza["Component"] in components:
            raise Invalid("%s: two stanzas of %s" % (path, stanza["Component"]))
        components[stanza["Component"]] = dict(stanza)

    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            if not line.strip():
                close()
                stanza, field = {}, None
            elif line[0] in " \t":
                if field is None:
                    raise Invalid("%s:%d: a continued line outside a field" % (path, number))
                more = line.strip()
                stanza[field] += "\n" + ("" if more == "." else more)
            elif ":" in line:
                field, value = line.split(":", 1)
                stanza[field] = value.strip()
            else:
                raise Invalid("%s:%d: neither a field nor its continuation" % (path, number))
    close()
    return components


def read_versions(path):
    versions = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            words = line.split()
            if len(words) == 2:
                versions[words[0]] = words[1]
    return versions
