#!/usr/bin/env python3
"""Writes a form 847 filing for timing checkmod: one declarant and N recipients.

Every record passes the field checks and the cross-field rules, and the
declarant's totals match its recipients, so the filing is clean.

The identical filing (the default) repeats one recipient with a new tax id,
name, province and amount. With --findings K every recipient carries K field
findings instead: its last K count fields (48, 47, ...) hold a letter, which
reads as a count of zero.

The varied filing (--varied) makes every recipient different, from a seeded
generator (--seed): a person's tax id (an identity number, a foreigner's
number or a "K", "L" or "M" number, each with its check letter) or, under the
key letters that take one, a legal entity's; its name, province, key letter
and subkey, amounts in money and in kind, accrual year, and under the key
letters that take them the year of birth, family situation, disability and
contract type. With --findings-share P, P percent of its recipients (chosen by
the same seed) carry a finding: one of a small set of field and cross-field
faults.

    make_filing.py N [--findings K] OUTPUT
    make_filing.py N --varied [--seed S] [--findings-share P] OUTPUT
"""
import argparse
import sys

RECORD_LENGTH = 250
DECLARANT_NIF = "B12345674"
DNI_LETTERS = "TRWAGMYFPDXBNJZSQVHLCKE"
SURNAMES = ["GARCIA", "LOPEZ", "MARTIN", "PEREZ", "SANCHEZ", "GOMEZ", "RUIZ", "DIAZ", "MORENO", "ALONSO"]
GIVEN = ["ANA", "JUAN", "MARIA", "JOSE", "CARMEN", "LUIS", "ELENA", "PABLO"]
PROVINCES = 52  # province codes 01 to 52 are in PROVINNO.TAB
# First column of the count fields 29 to 48.
COUNT_FIELD_COLUMNS = [223, 224, 225, 227, 229, 231, 233, 235, 237, 239] + list(range(241, 251))


def put(record, column, value):
    record[column - 1:column - 1 + len(value)] = value


def declarant(count, amount, withholding):
    r = [" "] * RECORD_LENGTH
    put(r, 1, "18472005" + DECLARANT_NIF)
    put(r, 18, "EMPRESA DE PRUEBAS SA")
    put(r, 58, "D912345678GARCIA LOPEZ JUAN")
    put(r, 108, "7350000000000")
    put(r, 123, "0" * 13)
    put(r, 136, "%09d" % count)
    put(r, 145, ("N" if amount < 0 else " ") + "%015d" % abs(amount))
    put(r, 161, "%015d" % withholding)
    return "".join(r)


def recipient_template(findings):
    """The columns every recipient shares; tax id, name, province and amounts follow."""
    r = [" "] * RECORD_LENGTH
    put(r, 1, "28472005" + DECLARANT_NIF)
    put(r, 78, "A00")               # key letter A, no subkey
    put(r, 108, " " + "0" * 13)     # field 13: no amount in kind
    put(r, 122, "0" * 26)           # fields 14 and 15
    put(r, 148, "2004")             # a year before the filing year
    put(r, 152, "0")
    put(r, 153, "1980")             # year of birth
    put(r, 157, "3")                # family situation
    put(r, 167, "01")               # disability none, relation type 1
    put(r, 169, "00")
    put(r, 171, "0" * 52)           # fields 25 to 28
    put(r, 223, "0" * 28)           # counts 29 to 48
    for column in COUNT_FIELD_COLUMNS[len(COUNT_FIELD_COLUMNS) - findings:]:
        put(r, column, "X")
    return "".join(r)


def amounts(i):
    amount = 100000 + (i % 1000) * 100
    return amount, amount * 15 // 100


def recipient(template, i):
    number = 10000000 + i
    nif = "%08d%s" % (number, DNI_LETTERS[number % 23])
    name = "%s %s %s" % (SURNAMES[i % 10], SURNAMES[(i // 10) % 10], GIVEN[(i // 100) % 8])
    amount, withholding = amounts(i)
    middle = "%s%02d%s" % (name.ljust(40), i % PROVINCES + 1, template[77:80])
    return (template[:17] + nif + " " * 9 + middle + " %013d%013d" % (amount, withholding) + template[107:])


# The varied filing. Key letters with their subkeys, and what they take:
# personal data (year of birth, family situation, disability, contract type)
# or fields 18 to 48 all empty; whether a legal entity may be the recipient.
VARIED_KEYS = [
    # letter, subkeys, personal data, legal entity allowed
    ("A", ["00"], True, False),
    ("M", ["00"], True, False),
    ("B", ["02"], True, False),
    ("B", ["03"], False, False),
    ("E", ["00"], False, False),
    ("F", ["01", "02"], False, False),
    ("G", ["01", "02", "03"], False, True),
    ("H", ["01", "02", "03"], False, True),
    ("I", ["01", "02"], False, True),
    ("K", ["00"], False, True),
]
GIVEN_MORE = GIVEN + ["ISABEL", "MIGUEL", "LUCIA", "JAVIER", "ROSA", "PEDRO", "TERESA", "ANTONIO"]
SURNAMES_MORE = SURNAMES + ["JIMENEZ", "HERNANDEZ", "MUNOZ", "ROMERO", "NAVARRO", "TORRES", "DOMINGUEZ",
                            "VAZQUEZ", "RAMOS", "GIL", "SERRANO", "BLANCO", "MOLINA", "CASTRO", "ORTIZ"]
COMPANY_WORDS = ["CONSTRUCCIONES", "TALLERES", "ASESORES", "SERVICIOS", "AGRICOLA", "TRANSPORTES",
                 "DISTRIBUCIONES", "INGENIERIA", "COMERCIAL", "GANADERA"]
CIF_CONTROL_LETTERS = "JABCDEFGHI"
# Faults the findings share puts into a recipient, each a function of the
# record (a list of characters) and the generator.
VARIED_FAULTS = [
    lambda r, g: put(r, 250, "X"),                                   # a count field not a digit
    lambda r, g: put(r, 76, "99"),                                   # a province not in its table
    lambda r, g: put(r, 18, "00000000T"),                            # an identity number never issued
    lambda r, g: put(r, 78, "Z"),                                    # a key letter not in its table
    lambda r, g: put(r, 148, "2006"),                                # an accrual year after the filing year
    lambda r, g: put(r, 36, " " * 40),                               # no name
]


def cif_control(digits):
    total = 0
    for position, d in enumerate(digits, start=1):
        d = int(d)
        if position % 2 == 1:
            d *= 2
            if d > 9:
                d -= 9
        total += d
    return (10 - total % 10) % 10


def person_nif(g):
    kind = g.random()
    if kind < 0.8:
        number = g.randrange(100000, 99999999)
        if number in (1, 99999999):
            number = 12345678
        return "%08d%s" % (number, DNI_LETTERS[number % 23])
    if kind < 0.95:
        number = g.randrange(0, 10000000)
        return "X%07d%s" % (number, DNI_LETTERS[number % 23])
    number = g.randrange(1, 57) * 100000 + g.randrange(0, 100000)
    return "%s%07d%s" % (g.choice("KLM"), number, DNI_LETTERS[number % 23])


def entity_nif(g):
    digits = "%07d" % g.randrange(0, 10000000)
    if g.random() < 0.7:
        return "%s%s%d" % (g.choice("EGH"), digits, cif_control(digits))
    return "N%s%s" % (digits, CIF_CONTROL_LETTERS[cif_control(digits)])


def person_name(g):
    return "%s %s %s" % (g.choice(SURNAMES_MORE), g.choice(SURNAMES_MORE), g.choice(GIVEN_MORE))


def entity_name(g):
    return "%s %s SL" % (g.choice(COMPANY_WORDS), g.choice(SURNAMES_MORE))


def varied_recipient(g):
    """One clean recipient: its record, its signed amount and its withholding for the totals."""
    letter, subkeys, personal, entity = g.choice(VARIED_KEYS)
    r = [" "] * RECORD_LENGTH
    put(r, 1, "28472005" + DECLARANT_NIF)
    is_entity = entity and g.random() < 0.3
    nif = entity_nif(g) if is_entity else person_nif(g)
    put(r, 18, nif)
    put(r, 36, (entity_name(g) if is_entity else person_name(g)).ljust(40))
    put(r, 76, "%02d" % g.randrange(1, PROVINCES + 1))
    put(r, 78, letter + g.choice(subkeys))

    money = g.randrange(1000, 10000000)
    negative = g.random() < 0.05
    withholding = 0 if negative else g.randrange(0, money * 45 // 100 + 1)
    kind = paid = passed = 0
    if not negative and g.random() < 0.2:
        kind = g.randrange(100, 1000000)
        paid = g.randrange(0, kind)
        passed = g.randrange(0, paid + 1)
    put(r, 81, ("N" if negative else " ") + "%013d%013d" % (money, withholding))
    put(r, 108, " %013d%013d%013d" % (kind, paid, passed))
    year = g.randrange(1999, 2005) if negative or g.random() < 0.5 else 0
    put(r, 148, "%04d" % year)
    put(r, 152, "0")

    if personal:
        birth = g.randrange(1930, 1987)
        family = g.choice("23")
        put(r, 153, "%04d%s" % (birth, family))
        if family == "2":
            spouse = person_nif(g)
            while spouse == nif:
                spouse = person_nif(g)
            put(r, 158, spouse)
        contract = g.choice("1234") if letter in "AM" else "0"
        put(r, 167, g.choice("0123") + contract)
        # Prolongation of the working life (born before 1941) and field 24, only
        # under the key letters with a contract type.
        prolongation = "1" if letter in "AM" and birth <= 1940 and g.random() < 0.5 else "0"
        put(r, 169, prolongation + ("1" if letter in "AM" and g.random() < 0.3 else "0"))
        income = money + kind + paid - passed
        put(r, 171, "%013d%013d" % (g.randrange(0, income), g.randrange(0, income + 1)) + "0" * 26)
    else:
        put(r, 153, "00000")
        put(r, 167, "0000")
        put(r, 171, "0" * 52)
    put(r, 223, "0" * 28)
    return r, (-money if negative else money) + kind, withholding + paid


def write_varied(recipients, seed, findings_share, output):
    import random
    g = random.Random(seed)
    faults = random.Random(seed + 1)
    records = []
    total_amount = total_withholding = 0
    for _ in range(recipients):
        r, amount, withholding = varied_recipient(g)
        if findings_share and faults.random() * 100 < findings_share:
            faults.choice(VARIED_FAULTS)(r, faults)
        records.append("".join(r))
        total_amount += amount
        total_withholding += withholding
    with open(output, "wb") as out:
        out.write((declarant(recipients, total_amount, total_withholding) + "\r\n").encode("cp1252"))
        for start in range(0, len(records), 10000):
            out.write(("\r\n".join(records[start:start + 10000]) + "\r\n").encode("cp1252"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("recipients", type=int)
    parser.add_argument("--findings", type=int, default=0, help="field findings per recipient (0 to 20)")
    parser.add_argument("--varied", action="store_true", help="every recipient different")
    parser.add_argument("--seed", type=int, default=847, help="seed of the varied filing")
    parser.add_argument("--findings-share", type=float, default=0,
                        help="percent of the varied filing's recipients with a finding")
    parser.add_argument("output")
    args = parser.parse_args()
    if not 0 <= args.findings <= len(COUNT_FIELD_COLUMNS):
        sys.exit("--findings must be from 0 to %d" % len(COUNT_FIELD_COLUMNS))
    if args.recipients < 1:
        sys.exit("a filing needs at least one recipient")
    if args.varied:
        write_varied(args.recipients, args.seed, args.findings_share, args.output)
        return

    total_amount = total_withholding = 0
    for i in range(args.recipients):
        amount, withholding = amounts(i)
        total_amount += amount
        total_withholding += withholding

    template = recipient_template(args.findings)
    with open(args.output, "wb") as out:
        out.write((declarant(args.recipients, total_amount, total_withholding) + "\r\n").encode("cp1252"))
        chunk = []
        for i in range(args.recipients):
            chunk.append(recipient(template, i))
            if len(chunk) == 10000:
                out.write(("\r\n".join(chunk) + "\r\n").encode("cp1252"))
                chunk = []
        if chunk:
            out.write(("\r\n".join(chunk) + "\r\n").encode("cp1252"))


if __name__ == "__main__":
    main()
